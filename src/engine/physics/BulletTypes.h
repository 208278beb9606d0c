#pragma once

// Between the engine's types and Bullet's. Only the physics folder includes this.

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <memory>

#include "engine/physics/Volume.h"

namespace Engine {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

inline btTransform ToBullet(Vec3 position, Quat q) {
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

inline Quat FromBullet(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}

/// Of the volume's size, about its own centre.
std::unique_ptr<btConvexShape> MakeShape(const Volume& volume);
/// Whether they overlap or touch.
bool Touch(const Volume& a, const Volume& b);

} // namespace Engine
