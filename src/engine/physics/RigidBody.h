#pragma once

#include "engine/scene/Component.h"

namespace Engine {

struct BodyState;

/// Lets physics move its object, as one piece with the solid colliders on and below it; without any it stays put.
/// The object is shown between its last two steps, so it moves smoothly at any frame rate. Setting its pose takes the
/// body there. A kinematic body is moved only by the game.
/// Data: "mass" (kg), "kinematic", "gravity", "freezeRotation", "friction", "bounce", "damping", "angularDamping".
class RigidBody : public Component {
public:
    struct Tuning {
        float mass = 1;
        bool hasGravity = true;
        bool isRotationFrozen = false;
        float friction = 0.6f;
        float bounce = 0;
        /// The share of its speed that the body loses in a second, 0..1.
        float damping = 0.02f;
        float angularDamping = 0.5f;
    };

    RigidBody();
    ~RigidBody() override;

    bool IsKinematic() const { return _isKinematic; }
    /// Either way the body is at rest after a change.
    void SetKinematic(bool isKinematic);

    /// Metres a second; a kinematic body has none and takes none.
    Vec3 Velocity() const;
    void SetVelocity(Vec3 velocity);
    /// An instant push that takes no account of the mass.
    void AddVelocity(Vec3 change) { SetVelocity(Velocity() + change); }
    /// It has come to rest, and costs nothing until it is disturbed.
    bool IsSleeping() const;

    const Tuning& Settings() const { return _tuning; }
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Regroup(); }
    void OnDisable() override { Regroup(); }

private:
    friend class PhysicsWorld;

    /// Stops the body and has the colliders below find out anew whose they are.
    void Regroup();

    Tuning _tuning;
    bool _isKinematic = false;
    std::unique_ptr<BodyState> _state;
};

} // namespace Engine
