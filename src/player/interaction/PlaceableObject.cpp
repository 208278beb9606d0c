/*
 * Moves an item along an arc by a routine that sets a new pose on each frame, then the exact final
 * pose, and then calls the after-action. The public calls prepare the parent and the body, build a
 * Fly or a Chase, and hand it to StartFlight, which keeps its handle for IsFlying and StopFlights.
 * Starting a flight does not end one that is under way: a caller who wants to replace it calls
 * StopFlights first.
 */
#include "player/interaction/PlaceableObject.h"

#include "core/common/MyMath.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Time.h"

void PlaceableObject::Describe(Fields& fields) {
    InteractableObject::Describe(fields);
    fields("_duration", _duration);
    fields("_bezierHeight", _bezierHeight);
    fields("_rigidbody", _rigidbody);
    fields("_maxRandomYRotationAngle", _maxRandomYRotationAngle);
}

void PlaceableObject::Init() {
    InteractableObject::Init();
    ParentID = IndexFromParent = -1;
}

void PlaceableObject::OnDisable() {
    InteractableObject::OnDisable();
    // Parts still in the air have no parent, so they must rejoin the item here or they would stay
    // behind in the scene.
    StopFlights();
}

void PlaceableObject::Enable() {
    SetOutline(true);
}

void PlaceableObject::Disable() {
    SetOutline(false);
    InitBaseColor();
}

void PlaceableObject::SetRigidbodyKinematic(bool isKinematic) {
    // Looked up on first need, when the data names no body. An item without one still has its
    // collider switched.
    if (!_rigidbody) _rigidbody = Get<Engine::RigidBody>();
    if (_rigidbody) _rigidbody->SetKinematic(isKinematic);
    if (Collider()) Collider()->SetEnabled(!isKinematic);
}

void PlaceableObject::PlaceAtLocal(Vec3 targetPosition, Quat targetRotation, SceneObject* parent,
                                   Action<> afterAction) {
    if (_rigidbody) _rigidbody->SetKinematic(true);
    PlaceAtLocalWithDuration(targetPosition, targetRotation, parent, _duration, std::move(afterAction));
}

void PlaceableObject::PlaceAtLocalTransform(Vec3 targetPosition, Quat targetRotation, SceneObject* parent,
                                            Action<> afterAction) {
    if (_rigidbody) _rigidbody->SetKinematic(true);
    // Joined before the flight begins, because Fly reads its starting pose in the parent's space.
    Object()->SetParent(parent);
    StartFlight(Fly({targetPosition, targetRotation}, Space::Local, _duration, std::move(afterAction)));
}

void PlaceableObject::PlaceAtLocalWithDuration(Vec3 targetPosition, Quat targetRotation, SceneObject* parent,
                                               float duration, Action<> afterAction) {
    Object()->SetParent(parent);
    // Only a negative duration falls back to the default; zero puts the item at its destination
    // without an arc.
    StartFlight(Fly({targetPosition, targetRotation}, Space::World, duration < 0 ? _duration : duration,
                    std::move(afterAction)));
}

void PlaceableObject::PlaceForRealtime(SceneObject* target, SceneObject* parent, Vec3 offsetPosition, Vec3 offsetAngles,
                                       Action<> afterAction) {
    StartFlight(Chase(target, parent, {offsetPosition, Engine::FromEuler(offsetAngles)}, std::move(afterAction)));
}

bool PlaceableObject::IsFlying() const {
    return std::ranges::any_of(_flights, &RoutineHandle::IsRunning);
}

void PlaceableObject::StopFlights() {
    // A world flight that is cut short leaves the trigger waiting at its destination.
    if (!_flights.empty()) ResetTriggerPose();
    // Routines stop before the parts rejoin, so that none moves a part again afterwards.
    // ReattachPart removes the entry even when the part itself is gone, which is what lets the
    // loop end.
    StopAllRoutines();
    _flights.clear();
    while (!_detachedParts.empty()) ReattachPart(_detachedParts.front().object);
}

void PlaceableObject::StartFlight(Routine flight) {
    const RoutineHandle handle = StartRoutine(std::move(flight));
    // Finished flights are cleared out whenever a new one starts, which keeps the list short.
    std::erase_if(_flights, [](const RoutineHandle& old) { return !old; });
    if (handle) _flights.push_back(handle);
}

PlaceableObject::Pose PlaceableObject::Along(const Pose& from, const Pose& to, float progress) const {
    // The control point lies above the midpoint: from height 0 to height 2 with a bezier height of
    // 1, it is at 2. It bends the path and is not itself a point that the item must reach.
    const Vec3 control = (from.position + to.position) / 2.0f + Engine::Axis::Up * _bezierHeight;
    return {MyMath::Math::CalculateBezierPoint(from.position, control, to.position, progress),
            Engine::Slerp(from.rotation, to.rotation, progress)};
}

/// The child that carries the trigger of an item without a rigid body.
SceneObject* PlaceableObject::TriggerObject() const {
    // A trigger on the item's own object is excluded, since moving it ahead to the destination
    // would move the whole item.
    if (_rigidbody || !TriggerCollider() || TriggerCollider()->Object() == Object()) return nullptr;
    return TriggerCollider()->Object();
}

void PlaceableObject::ResetTriggerPose() {
    if (SceneObject* trigger = TriggerObject()) trigger->SetLocalPose(Vec3(0), Quat());
}

Routine PlaceableObject::Fly(Pose target, Space space, float duration, Action<> afterAction) {
    SceneObject* self = Object();
    const auto destination = [&] {
        const SceneObject* parent = self->Parent();
        return parent ? Pose{parent->PointToWorld(target.position), parent->Rotation() * target.rotation} : target;
    };
    const bool isLocal = space == Space::Local;
    const Pose from =
        isLocal ? Pose{self->LocalPosition(), self->LocalRotation()} : Pose{self->Position(), self->Rotation()};
    // A world flight fixes its end here, so it does not follow a parent that moves later. A local
    // flight keeps its target in the parent's space and calls destination again on each frame,
    // just for the trigger.
    const Pose to = isLocal ? target : destination();
    const auto moveTo = [&](const Pose& pose) {
        isLocal ? self->SetLocalPose(pose.position, pose.rotation) : self->SetPose(pose.position, pose.rotation);
    };

    // The test on duration also prevents a division by zero. With a duration of 0.5 and frames of
    // 0.2, the item is drawn at 0, 0.4 and 0.8 of the way; the next step, 0.6, ends the loop.
    for (float elapsed = 0; duration > 0 && elapsed <= duration; elapsed += Engine::Time::Delta()) {
        moveTo(Along(from, to, elapsed / duration));
        // The trigger waits where the item will land, so that rays find it there already.
        if (SceneObject* trigger = TriggerObject()) {
            const Pose landing = isLocal ? destination() : to;
            // Repeated on each frame, because the trigger is carried along whenever the item
            // moves.
            trigger->SetPose(landing.position, landing.rotation);
        }
        co_await Engine::NextFrame();
    }
    // The loop seldom ends at exactly the full duration, so this step closes the remaining gap.
    moveTo(to);
    ResetTriggerPose();
    afterAction();
}

Routine PlaceableObject::Chase(Ref<SceneObject> target, Ref<SceneObject> parent, Pose offset, Action<> afterAction) {
    const Pose from{Object()->Position(), Object()->Rotation()};
    // The start stays fixed while the end is read anew on each frame, which bends the path after a
    // moving target. If the target disappears, the loop ends early and the item joins its parent
    // at once, with the after-action still called.
    for (float elapsed = 0; target && _duration > 0 && elapsed <= _duration; elapsed += Engine::Time::Delta()) {
        const Pose to{target->Position() + offset.position, target->Rotation() * offset.rotation};
        const Pose pose = Along(from, to, elapsed / _duration);
        Object()->SetPose(pose.position, pose.rotation);
        co_await Engine::NextFrame();
    }
    Object()->SetParent(parent);
    Object()->SetLocalPose(offset.position, offset.rotation);
    afterAction();
}
