#pragma once

#include "core/Types.h"
#include "engine/tween/Curve.h"

namespace Engine {
class RigidBody;
}
class Box;

/// Moves a box: into the hand or a fridge's slot, down to the floor, and into a trash can.
class BoxMove : public Component {
public:
    void Describe(Fields& fields) override;

    /// Off, the box is kinematic and has no colliders.
    void EnableColliding(bool isColliding);
    /// To the origin of its parent or, with the offset, to its pose in the hand.
    void Move(bool useOffset);
    void MoveToHand();
    void ThrowBox();
    void MoveBezier(Vec3 targetPoint);
    /// The world position and Euler angles to save. For a box in the hand, those at which it would be let go.
    std::pair<Vec3, Vec3> RestingPose();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

private:
    Routine Slide(Vec3 position, Quat rotation);
    void LeaveHand();
    void PullClearOfObstacles();
    bool IsObstructed(Vec3 eye) const;

    Engine::Curve _throwCurve;
    float _movingDuration = 0.2f;
    /// The speed that a toss gives it.
    float _throwingPower = 0.2f;
    Vec3 _offsetPosition;
    Vec3 _offsetAngles;
    /// What a box must not be let go inside or behind.
    LayerMask _obstacleLayerMask;
    Ref<Engine::RigidBody> _rigidbody;
    std::vector<Ref<Engine::Collider>> colliders;
    RoutineHandle _moveRoutine;
    bool _isAtRest = true;
    Ref<Box> _box;
};
