#pragma once

#include "core/game/BaseBehaviour.h"

namespace Engine {
class RigidBody;
}
class Player;

/// Turns the joystick into the body's velocity and look steps into the pivot's angles.
class PlayerMove : public BaseBehaviour {
public:
    void Init() override;
    void FixedUpdateHandler() override;

    /// The velocity follows the pivot's pitch too, so looking down slows the walk.
    void Move(Vec2 dir);
    void CheckStop();
    void Stop();
    void Jump();

    /// Degrees: x turns right, y looks up.
    void RotateXYAxises(Vec2 direction);
    void RotateXAxis(float angle);
    void RotateYAxis(float angle);

    /// While it is off the body is kinematic, has no collider, and the joystick is hidden.
    void SetMoveState(bool isMove);
    void SetRotateState(bool isRotate);

    float InputAmount() const { return glm::length(_input); }
    bool IsMove() const { return _isMove; }
    bool IsRotate() const { return _isRotate; }

private:
    void SetHorizontalVelocity(Vec3 velocity);

    Ref<Engine::RigidBody> _rigidBody;
    Ref<Player> _player;
    Vec2 _input;
    bool _isMove = true;
    bool _isRotate = true;
};
