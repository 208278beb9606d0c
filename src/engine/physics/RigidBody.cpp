/*
 * Holds the physics settings of one object and passes on to the shared world what the game asks of
 * it. Readings and changes of velocity go straight to the simulated state, whereas enabling,
 * disabling or a change of kind halts the body and has the colliders below it reconsider whose
 * they are.
 */
#include "engine/physics/RigidBody.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

RigidBody::RigidBody() : _state(std::make_unique<BodyState>(*this)) {
    // Broken settings must come to light here: the destructor needs the world, and cannot throw.
    PhysicsWorld::Current();
}

RigidBody::~RigidBody() {
    PhysicsWorld::Current().Forget(*_state);
}

void RigidBody::SetKinematic(bool isKinematic) {
    if (std::exchange(_isKinematic, isKinematic) == isKinematic) return;
    Regroup();
}

Vec3 RigidBody::Velocity() const {
    return Simulation::VelocityOf(*_state);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!_isKinematic) Simulation::SetVelocity(*_state, velocity);
}

bool RigidBody::IsSleeping() const {
    // Changes noted since the last step may still wake the body, so they are applied before it is
    // asked.
    PhysicsWorld::Current().CatchUp();
    return !Simulation::IsAwake(*_state);
}

void RigidBody::Describe(Fields& fields) {
    fields("kinematic", _isKinematic);
    if (auto mass = fields.Take("mass")) {
        _tuning.mass = mass->AsFloat();
        if (_tuning.mass <= 0) mass->Fail("expected more than 0");
    }
    fields("gravity", _tuning.hasGravity);
    fields("freezeRotation", _tuning.isRotationFrozen);
    fields("friction", _tuning.friction);
    fields("bounce", _tuning.bounce);
    fields("damping", _tuning.damping);
    fields("angularDamping", _tuning.angularDamping);
}

void RigidBody::Regroup() {
    PhysicsWorld::Current().Halt(*_state);
    for (Collider* collider : Object()->GetAllInChildren<Collider>(true)) collider->OnPlaceChanged();
}

} // namespace Engine
