/*
 * Hands a piece to physics or takes it back by switching its body and collider together, and copes
 * with a piece that lacks either.
 */
#include "kitchen/ingredients/IngredientPiece.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

void IngredientPiece::OnCreate() {
    _collider = Get<Engine::Collider>();
    _rigidbody = Get<Engine::RigidBody>();
}

void IngredientPiece::SetRigidBody(bool isEnabled, Vec3 velocity) {
    if (_rigidbody) {
        _rigidbody->SetKinematic(!isEnabled);
        _rigidbody->SetVelocity(velocity);
    }
    if (_collider) _collider->SetEnabled(isEnabled);
}
