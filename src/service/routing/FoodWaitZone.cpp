/*
 * Picks a random spot in a rectangle centred on the object, keeping its height and ignoring its
 * rotation.
 */
#include "service/routing/FoodWaitZone.h"

#include "engine/math/Random.h"

Vec3 FoodWaitZone::GetRandomPosition() const {
    const Vec3 half = _transform->LocalScale() / 2.0f;
    const float x = Engine::Random::Range(-half.x, half.x);
    const float z = Engine::Random::Range(-half.z, half.z);
    return _transform->Position() + Vec3(x, 0, z);
}
