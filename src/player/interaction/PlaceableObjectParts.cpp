// The flights in which an item's parts go one after another.

#include "core/game/Yielders.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "kitchen/ingredients/IngredientPiece.h"
#include "player/interaction/PlaceableObject.h"
#include "player/interaction/SizeFitter.h"

using Engine::FromEuler;

void PlaceableObject::PlaceChildrenWithEachDelay(Vec3 targetPosition, Quat targetRotation, SceneObject* /*container*/,
                                                 float duration, const std::vector<TargetTransform>& parts,
                                                 Action<> afterAction) {
    // Parts of an earlier flight must rejoin first; otherwise DetachParts would record their poses
    // in mid-air and take the wrong parent.
    StopFlights();
    // With no parts, or on an inactive object, the item does not move and the after-action is not
    // called.
    if (parts.empty() || !Object()->IsActive()) return;

    parts[0].Transform()->SetLocalPose(parts[0].InitPosition(), FromEuler(parts[0].InitRotation()));
    std::vector<SceneObject*> objects;
    for (const TargetTransform& part : parts) objects.push_back(part.Transform());
    // Detached before the item moves, so that its jump to the target does not drag the parts
    // along.
    DetachParts(objects);

    Object()->SetLocalPose(targetPosition, targetRotation);
    // The list is captured by value, because the routine goes on after this call has returned and
    // the caller's list may be gone.
    const auto launch = [this, parts](int index, float time) { StartFlight(FlyPart(parts[index], time)); };
    StartFlight(Stagger(std::ssize(parts), duration, launch, std::move(afterAction)));
}

void PlaceableObject::PlacePiecesWithEachDelay(const std::vector<Ref<IngredientPiece>>& pieces, Vec3 targetPosition,
                                               Quat targetRotation, float duration, Action<> afterAction) {
    StopFlights();
    if (pieces.empty() || !Object()->IsActive()) return;

    std::vector<SceneObject*> objects;
    for (IngredientPiece* piece : pieces) objects.push_back(piece->Transform());
    DetachParts(objects);

    // A world pose here, unlike the local one for parts. Every piece then flies to this same
    // position, differing only in its turn.
    Object()->SetPose(targetPosition, targetRotation);
    const auto launch = [this, pieces, targetPosition](int index, float time) {
        StartFlight(FlyPiece(pieces[index], targetPosition, time));
    };
    StartFlight(Stagger(std::ssize(pieces), duration, launch, std::move(afterAction)));
}

void PlaceableObject::DetachParts(const std::vector<SceneObject*>& parts) {
    // The list must not be empty, and its parts must share one parent: the first one's parent is
    // where all of them return.
    _partsParent = parts[0]->Parent();
    for (SceneObject* part : parts) {
        // Local pose and scale are recorded before the parent is cleared, as they are relative to
        // it.
        _detachedParts.push_back({part, {part->LocalPosition(), part->LocalRotation()}, part->LocalScale()});
        part->SetParent(nullptr);
    }
}

/// The part sits as it did before it was taken off.
void PlaceableObject::ReattachPart(SceneObject* part) {
    const auto found =
        std::ranges::find(_detachedParts, part, [](const DetachedPart& entry) { return entry.object.Get(); });
    // A part that has already rejoined is no longer listed, so a second call does nothing.
    if (found == _detachedParts.end()) return;
    // Copied, since erasing the entry would leave a reference to it dangling.
    const DetachedPart entry = *found;
    _detachedParts.erase(found);
    if (!part) return;
    part->SetParent(_partsParent, false);
    part->SetLocalPose(entry.localPose.position, entry.localPose.rotation);
    part->SetLocalScale(entry.localScale);
}

Quat PlaceableObject::ParentRotation() const {
    return Object()->Parent() ? Object()->Parent()->Rotation() : Quat();
}

/// Each part takes off when the one before it is half way, so that the last lands after `duration`.
Routine PlaceableObject::Stagger(int count, float duration, std::function<void(int, float)> launch,
                                 Action<> afterAction) {
    // The take-offs are half a flight apart, so the whole takes (count + 1) / 2 flights. Three
    // parts in 1 second fly 0.5 each: they start at 0, 0.25 and 0.5, and the last lands at 1.
    const float flightTime = 2 * (duration < 0 ? _duration : duration) / static_cast<float>(count + 1);
    if (TriggerCollider() && SizeFitter()) TriggerCollider()->SetCenter(SizeFitter()->Bounds().center);

    for (int i = 0; i < count; ++i) {
        launch(i, flightTime);
        // There is no wait after the last part, and none at all when the flight time is zero: then
        // all parts are launched in the same step.
        if (i + 1 < count && flightTime > 0) co_await Yielders::WaitForSeconds(flightTime / 2);
    }
    ResetTriggerPose();
    afterAction();
}

Routine PlaceableObject::FlyDetached(Ref<SceneObject> part, Pose from, Pose to, float duration) {
    for (float elapsed = 0; duration > 0 && elapsed <= duration; elapsed += Engine::Time::Delta()) {
        const Pose pose = Along(from, to, elapsed / duration);
        part->SetPose(pose.position, pose.rotation);
        co_await Engine::NextFrame();
    }
    // Brings back the pose recorded at take-off, not the landing pose. The callers set the final
    // pose once this routine has ended.
    ReattachPart(part);
}

Routine PlaceableObject::FlyPart(TargetTransform part, float duration) {
    const Ref<SceneObject> object = part.Transform();
    const Pose from{object->Position() + part.InitPosition(), object->Rotation() * FromEuler(part.InitRotation())};
    // Both ends are worked out once, at take-off. The flight aims at the shared parent's position;
    // the part's own target position under that parent is applied on landing.
    const Pose to{_partsParent ? _partsParent->Position() : part.TargetPosition(),
                  ParentRotation() * FromEuler(part.TargetRotation())};
    Routine flight = FlyDetached(object, from, to, duration);
    co_await flight;
    // Must follow the flight, whose last step restores the old local pose. A flight cut short
    // never gets here, so its part keeps that old pose.
    object->SetLocalPose(part.TargetPosition(), FromEuler(part.TargetRotation()));
}

Routine PlaceableObject::FlyPiece(Ref<IngredientPiece> piece, Vec3 target, float duration) {
    piece->SetRigidBody(false, Vec3(0));
    const Ref<SceneObject> object = piece->Transform();
    const Pose from{object->Position(), object->Rotation()};
    // Each piece gets a turn of its own about the vertical axis, from 0 up to the set maximum, so
    // the pieces do not all lie the same way.
    const float turn = Engine::Random::Range(0.0f, _maxRandomYRotationAngle);
    const Pose to{target, ParentRotation() * Engine::AngleAxis(turn, Engine::Axis::Up)};
    Routine flight = FlyDetached(object, from, to, duration);
    co_await flight;
    // Back to the landing pose, which rejoining the parent has just replaced with the recorded
    // one.
    object->SetPose(to.position, to.rotation);
    // The vector points along the way flown and is at most 1 long: a piece from 3 units away gets
    // length 1, one from 0.4 gets 0.4.
    piece->SetRigidBody(true, Engine::ClampLength(target - from.position, 1));
}
