/*
 * Turns collider components into volumes in world space and tells the physics world when to look
 * at them again. Setters and moves only queue the collider's state, and the volume is read when
 * the world catches up; switching off takes effect at once. The world holds plain pointers to the
 * state, so the destructor has them dropped before the state goes.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsWorld.h"

namespace Engine {

// Known to the world from the first, because start-up casts rays before most objects have had their hooks.
Collider::Collider() : _state(std::make_unique<ColliderState>(*this)) {
    // This may only queue the state: WorldVolume is still pure virtual while the base is under
    // construction.
    PhysicsWorld::Current().Introduce(*_state);
}

Collider::~Collider() {
    PhysicsWorld::Current().Forget(*_state);
}

Bounds Collider::WorldBounds() const {
    return WorldVolume().Enclosure();
}

RigidBody* Collider::Body() const {
    return Object()->GetInParents<RigidBody>();
}

void Collider::Describe(Fields& fields) {
    fields("center", _center);
    fields("trigger", _isTrigger);
}

void Collider::OnEnable() {
    PhysicsWorld::Current().NoteChange(*_state);
}

void Collider::OnDisable() {
    PhysicsWorld::Current().Withdraw(*_state);
}

void Collider::OnMoved() {
    // Without a leaf there is no entry to correct, and OnEnable queues the collider when it is
    // switched on.
    if (_state->leaf) PhysicsWorld::Current().NoteChange(*_state);
}

void Collider::OnPlaceChanged() {
    // Cleared even without a leaf, so that the next refresh looks for the nearest body again.
    _state->isBodyKnown = false;
    OnMoved();
}

Volume BoxCollider::WorldVolume() const {
    const SceneObject& object = *Object();
    return {Volume::Kind::Box, object.PointToWorld(Center()), object.Rotation(),
            glm::abs(_size * object.WorldScale()) * 0.5f};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

Volume SphereCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Object()->WorldScale());
    // Equal extents make this capsule a sphere. The largest axis counts: radius 0.5 at scale (1,
    // 2, 1) gives 1.
    return {Volume::Kind::Capsule, Object()->PointToWorld(Center()), Object()->Rotation(),
            Vec3(_radius * std::max({scale.x, scale.y, scale.z}))};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

// Half the height never falls below the radius: radius 0.5 and height 0.6 at scale 1 give extents
// of 0.5 all round, which is a sphere.
Volume CapsuleCollider::WorldVolume() const {
    const Vec3 scale = glm::abs(Object()->WorldScale());
    const float radius = _radius * std::max(scale.x, scale.z);
    return {Volume::Kind::Capsule,
            Object()->PointToWorld(Center()),
            Object()->Rotation(),
            {radius, std::max(radius, _height * scale.y * 0.5f), radius}};
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
    fields("height", _height);
}

} // namespace Engine
