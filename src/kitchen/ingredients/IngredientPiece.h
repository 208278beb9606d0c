#pragma once

#include "core/Types.h"

namespace Engine {
class RigidBody;
}

/// A part of an ingredient that can fly and tumble by itself: a few fries, a slice.
class IngredientPiece : public Component {
public:
    SceneObject* Transform() const { return Object(); }
    /// Off, it is kinematic and has no collider.
    void SetRigidBody(bool isEnabled, Vec3 velocity);

protected:
    void OnCreate() override;

private:
    Ref<Engine::Collider> _collider;
    Ref<Engine::RigidBody> _rigidbody;
};
