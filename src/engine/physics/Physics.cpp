/*
 * Offers the world's queries and frame steps as free functions. Queries go through Tree, which
 * first applies all pending changes, so they see the latest moves.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/BulletTypes.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Time.h"

namespace Engine::Physics {

std::optional<RayHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    // Unit length makes distances along the ray world distances. A zero direction stays zero and
    // hits nothing.
    const Vec3 direction = Normalized(ray.direction);
    if (direction == Vec3()) return std::nullopt;
    return PhysicsWorld::Current().Tree().Raycast({ray.origin, direction}, maxDistance, layers);
}

std::vector<Collider*> Overlap(const Bounds& box, LayerMask layers) {
    const Volume volume{Volume::Kind::Box, box.center, Quat(), box.Extents()};
    std::vector<Collider*> found;
    // Near goes by roomy boxes, so each candidate is tested exactly; its order is kept.
    for (const ColliderState* state : PhysicsWorld::Current().Tree().Near(box, layers))
        if (Touch(volume, state->volume)) found.push_back(&state->collider);
    return found;
}

void Step() {
    PhysicsWorld::Current().Step(Time::FixedDelta);
}

void Interpolate() {
    PhysicsWorld::Current().Interpolate(Time::FixedBlend());
}

} // namespace Engine::Physics
