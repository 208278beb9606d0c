#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Layers.h"

namespace Engine {

class Collider;
class SceneObject;

/// What a ray met.
struct RayHit {
    Ref<Collider> collider;
    /// The object of the collider's rigid body, or without one the collider's own.
    Ref<SceneObject> object;
    Vec3 point;
    Vec3 normal;
    float distance = 0;
};

/// Questions about the colliders. They see every move made so far, also during start-up.
namespace Physics {

inline constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// The nearest collider on one of the layers, triggers included; one that the ray starts in is passed over.
std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                              LayerMask layers = LayerMask::Everything());

/// The colliders, triggers included, that reach into a box; the oldest first.
std::vector<Collider*> Overlap(const Bounds& box, LayerMask layers = LayerMask::Everything());

// For the application's frame: one fixed step with its contacts, and after the last the poses in between.
void Step();
void Interpolate();

} // namespace Physics
} // namespace Engine
