/*
 * Moves a box and keeps a single mover in charge of its pose. Events of the Box start a slide or a
 * toss: the slide is a routine in local space with physics off, the toss hands the box back to
 * physics. The arc to a target point is a tween, again with physics off. Toss and arc both go
 * through LeaveHand first, and the toss shares its pull away from walls with the pose that gets
 * saved.
 */
#include "objects/boxes/BoxMove.h"

#include "core/sound/SoundManager.h"
#include "engine/assets/Fields.h"
#include "engine/input/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"
#include "engine/tween/Tweens.h"
#include "objects/boxes/Box.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"

namespace Physics = Engine::Physics;

void BoxMove::Describe(Fields& fields) {
    fields("_throwCurve", _throwCurve);
    fields("_movingDuration", _movingDuration);
    fields("_throwingPower", _throwingPower);
    fields("_offsetPosition", _offsetPosition);
    fields("_offsetAngles", _offsetAngles);
    fields("_obstacleLayerMask", _obstacleLayerMask);
    fields.Required("_rigidbody", _rigidbody);
    fields.Required("colliders", colliders);
}

void BoxMove::OnCreate() {
    _box = Get<Box>();
}

void BoxMove::OnEnable() {
    _box->OnMoveToPlayerHand.Add(this, &BoxMove::MoveToHand);
    _box->OnMoveToTarget.Add(this, &BoxMove::Move);
    _box->OnThrow.Add(this, &BoxMove::ThrowBox);
}

void BoxMove::OnDisable() {
    _box->OnMoveToPlayerHand.RemoveAll(this);
    _box->OnMoveToTarget.RemoveAll(this);
    _box->OnThrow.RemoveAll(this);
    // A slide must not outlive the enabled state, or it would go on writing the pose of a box that
    // is out of use.
    StopAllRoutines();
}

// A contact saves the box as it first touches down, and it may slide or settle a long way after that.
void BoxMove::FixedUpdate() {
    // Saves on the step in which the body goes from awake to asleep, not on each step at rest. The
    // flag starts out true, so a body that is asleep from the beginning causes no save here.
    const bool wasAtRest = std::exchange(_isAtRest, _rigidbody->IsSleeping());
    if (_isAtRest && !wasAtRest) _box->Save();
}

void BoxMove::EnableColliding(bool isColliding) {
    for (Engine::Collider* collider : colliders) collider->SetEnabled(isColliding);
    _rigidbody->SetKinematic(!isColliding);
}

void BoxMove::Move(bool useOffset) {
    // Two slides at once would both write the pose.
    _moveRoutine.Stop();
    EnableColliding(false);
    _moveRoutine =
        StartRoutine(useOffset ? Slide(_offsetPosition, Engine::FromEuler(_offsetAngles)) : Slide(Vec3(0), Quat()));
}

Routine BoxMove::Slide(Vec3 position, Quat rotation) {
    const Vec3 fromPosition = Object()->LocalPosition();
    const Quat fromRotation = Object()->LocalRotation();
    // With a duration of 0.2 and 0.05 elapsed, t is 0.25. A duration of 0 skips the loop, so
    // nothing is divided by it.
    for (float elapsed = 0; elapsed < _movingDuration; elapsed += Engine::Time::Delta()) {
        const float t = elapsed / _movingDuration;
        Object()->SetLocalPose(Engine::Lerp(fromPosition, position, t), Engine::Slerp(fromRotation, rotation, t));
        co_await Engine::NextFrame();
    }
    // The loop ends before t reaches 1, so the exact goal is set here.
    Object()->SetLocalPose(position, rotation);
}

void BoxMove::MoveToHand() {
    Move(true);
    SoundManager::Instance()->PlayFX(SoundId::Box_pickup);
    Engine::Haptics::Tap();
    Player::Current()->PlayerInteract()->GrabObject(_box, true);
}

/// A slide that is still running would go on in world space.
void BoxMove::LeaveHand() {
    _moveRoutine.Stop();
    Object()->SetParent(nullptr);
}

void BoxMove::ThrowBox() {
    Player* player = Player::Current();
    LeaveHand();
    PullClearOfObstacles();

    // Comes after the pull, so that the colliders do not come on inside a wall, and before the
    // velocity, which a kinematic body would not take up.
    EnableColliding(true);
    _rigidbody->AddVelocity(player->FpsBodyAnchor()->Forward() * _throwingPower);
    player->PlayerInteract()->GrabObject(_box, false);
}

std::pair<Vec3, Vec3> BoxMove::RestingPose() {
    SceneObject& box = *Object();
    if (box.Parent() != Player::Current()->HandAnchor()) return {box.Position(), box.EulerAngles()};
    const Vec3 heldPosition = box.LocalPosition();
    PullClearOfObstacles();
    std::pair pose(box.Position(), box.EulerAngles());
    // The pull changes the position alone, so putting that back is enough to keep a held box where
    // it was in the hand.
    box.SetLocalPosition(heldPosition);
    return pose;
}

/// A held box reaches through whatever the player stands at. Let go there, it would be lost behind the wall.
void BoxMove::PullClearOfObstacles() {
    constexpr int STEPS = 10;
    const Vec3 eye = Player::Current()->FpsBodyAnchor()->Position();
    const Vec3 held = Object()->Position();
    const Vec3 atThePlayer = (eye + Player::Current()->Object()->Position()) / 2.0f;
    // Steps are measured from the held position: if the box is clear after three of them, it ends
    // 30 percent of the way to the point midway between eye and player.
    for (int step = 1; step <= STEPS && IsObstructed(eye); ++step)
        Object()->SetPosition(Engine::Lerp(held, atThePlayer, static_cast<float>(step) / STEPS));
}

bool BoxMove::IsObstructed(Vec3 eye) const {
    // The first collider stands for the whole box, so the list must not be empty.
    const Engine::Bounds bounds = colliders.front()->WorldBounds();
    const Vec3 way = bounds.center - eye;
    if (Physics::Raycast({eye, Engine::Normalized(way)}, glm::length(way), _obstacleLayerMask)) return true;
    // The ray finds a wall between eye and box; this finds one that the box sticks into.
    return std::ranges::any_of(Physics::Overlap(bounds, _obstacleLayerMask), [this](const Engine::Collider* other) {
        return !other->IsTrigger() && !other->Object()->IsUnder(Object());
    });
}

void BoxMove::MoveBezier(Vec3 targetPoint) {
    LeaveHand();
    EnableColliding(false);
    Engine::Tweens::Kill(Object());
    // From (0, 1, 0) to (2, 0, 0) with a height of 1, the top is (1, 1.5, 0).
    const Vec3 top = (Object()->Position() + targetPoint) / 2.0f + Engine::Axis::Up * _box->BezierHeight();
    Engine::Tweens::Path(Object(), {top, targetPoint}, _box->ThrowingDuration()).SetEase(_throwCurve);
}
