#pragma once

#include "core/save/ISaveable.h"
#include "player/interaction/InteractableObject.h"
#include "player/interaction/TargetTransform.h"

namespace Engine {
class RigidBody;
}
class IStorable;
class IngredientPiece;

/// Base of whatever is carried from place to place, with the short arcs that it flies along.
///
/// A flight is a routine of the object: it starts only on an active object, and ends without its after-action when
/// the object is switched off. A negative duration stands for `Duration`.
class PlaceableObject : public InteractableObject, public ISaveable {
public:
    /// It has entered the player's hands.
    Event<> OnTake;
    /// The furniture that stores it and its slot there; -1 while it is loose.
    int ParentID = -1;
    int IndexFromParent = -1;

    void Describe(Fields& fields) override;
    void Init() override;
    void Disable() override;
    void Enable() override;
    void Interact() override {}
    /// For an item that finds its own way into a store. Items are flown by those who store them.
    virtual void MoveToTarget(SceneObject* /*target*/, IStorable* /*parent*/) {}
    void Save() override {}
    void SaveAll() override {}

    float Duration() const { return _duration; }
    float BezierHeight() const { return _bezierHeight; }
    Engine::RigidBody* Rigidbody() const { return _rigidbody; }

    /// The physical collider is on exactly while the body is not kinematic.
    void SetRigidbodyKinematic(bool isKinematic);
    void Take() { OnTake(); }

    /// Flies in world space to a pose under `parent`, which may be null. The body becomes kinematic.
    void PlaceAtLocal(Vec3 targetPosition, Quat targetRotation, SceneObject* parent, Action<> afterAction = {});
    /// The same in the parent's space, so that it follows a parent that moves.
    void PlaceAtLocalTransform(Vec3 targetPosition, Quat targetRotation, SceneObject* parent,
                               Action<> afterAction = {});
    /// Flies in world space and leaves the body as it is.
    void PlaceAtLocalWithDuration(Vec3 targetPosition, Quat targetRotation, SceneObject* parent, float duration = -1,
                                  Action<> afterAction = {});
    /// Chases a target that may move, and joins `parent` when it gets there.
    void PlaceForRealtime(SceneObject* target, SceneObject* parent, Vec3 offsetPosition, Vec3 offsetAngles,
                          Action<> afterAction = {});

    // These two stop the object's other routines. Their after-action runs as the last part takes off.

    /// The object goes to its local pose at once and its parts follow one by one.
    void PlaceChildrenWithEachDelay(Vec3 targetPosition, Quat targetRotation, SceneObject* container, float duration,
                                    const std::vector<TargetTransform>& parts, Action<> afterAction = {});
    /// The object goes to its world pose at once; its pieces follow one by one and tumble into a heap.
    void PlacePiecesWithEachDelay(const std::vector<Ref<IngredientPiece>>& pieces, Vec3 targetPosition,
                                  Quat targetRotation, float duration = -1, Action<> afterAction = {});

    /// Whether it, or any of its parts, is in the air.
    bool IsFlying() const;
    /// Ends every routine of the object where it is. Parts that were in the air rejoin it.
    void StopFlights();

protected:
    void OnDisable() override;

    float _duration = 0.5f;
    float _bezierHeight = 1;
    Ref<Engine::RigidBody> _rigidbody;
    float _maxRandomYRotationAngle = 180;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };
    enum class Space { World, Local };
    /// A part that a staggered flight has taken off the object, and how it sat there.
    struct DetachedPart {
        Ref<SceneObject> object;
        Pose localPose;
        Vec3 localScale;
    };

    void StartFlight(Routine flight);
    Pose Along(const Pose& from, const Pose& to, float progress) const;
    Routine Fly(Pose target, Space space, float duration, Action<> afterAction);
    Routine Chase(Ref<SceneObject> target, Ref<SceneObject> parent, Pose offset, Action<> afterAction);

    SceneObject* TriggerObject() const;
    void ResetTriggerPose();

    void DetachParts(const std::vector<SceneObject*>& parts);
    void ReattachPart(SceneObject* part);
    Quat ParentRotation() const;
    Routine Stagger(int count, float duration, std::function<void(int, float)> launch, Action<> afterAction);
    Routine FlyDetached(Ref<SceneObject> part, Pose from, Pose to, float duration);
    Routine FlyPart(TargetTransform part, float duration);
    Routine FlyPiece(Ref<IngredientPiece> piece, Vec3 target, float duration);

    std::vector<RoutineHandle> _flights;
    std::vector<DetachedPart> _detachedParts;
    Ref<SceneObject> _partsParent;
};
