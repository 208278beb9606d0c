/*
 * Answers where a ray enters a box or capsule, whether a point lies inside, and whether two
 * volumes match. Rays and points are first turned into the volume's own space, where it is centred
 * on the origin and lined up with the axes, and the normal is turned back afterwards. Rotations
 * must be of unit length, because the conjugate serves as inverse.
 */
#include "engine/physics/Volume.h"

#include <limits>

namespace Engine {
namespace {

constexpr float Tolerance = 1e-4f;

// The ray is inside the box between the last near face it passes and the first far one. From x =
// -3 along +x with extents of 1, entry is at 2 and exit at 4, and the normal is -x.
std::optional<Volume::Entry> EnterBox(const Ray& ray, Vec3 extents) {
    Volume::Entry entry{-1};
    float exit = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float along = ray.direction[axis];
        // A ray parallel to a pair of faces never crosses them: it misses if it starts outside
        // them, and otherwise this axis sets no limit.
        if (std::abs(along) < 1e-8f) {
            if (std::abs(ray.origin[axis]) > extents[axis]) return std::nullopt;
            continue;
        }
        const float face = std::copysign(extents[axis], along);
        exit = std::min(exit, (face - ray.origin[axis]) / along);
        if (const float distance = (-face - ray.origin[axis]) / along; distance > entry.distance) {
            entry = {distance};
            entry.normal[axis] = -std::copysign(1.0f, along);
        }
    }
    return entry.distance >= 0 && entry.distance <= exit ? std::optional(entry) : std::nullopt;
}

/// How many lengths of `direction` take `origin` to within `radius` of zero; negative if that never happens.
float Approach(Vec3 origin, Vec3 direction, float radius) {
    const float a = glm::dot(direction, direction);
    const float b = glm::dot(origin, direction);
    const float discriminant = b * b - a * (glm::dot(origin, origin) - radius * radius);
    // The smaller root is where the ray goes in. It is negative if the origin is already within
    // the radius and moving on from there, which callers treat as a miss.
    return a < 1e-12f || discriminant < 0 ? -1 : (-b - std::sqrt(discriminant)) / a;
}

/// From the nearest point of a capsule's axis.
Vec3 OffAxis(Vec3 point, Vec3 extents) {
    const float reach = extents.y - extents.x;
    return point - Vec3(0, std::clamp(point.y, -reach, reach), 0);
}

std::optional<Volume::Entry> EnterCapsule(const Ray& ray, Vec3 extents) {
    const Vec3 cap(0, extents.y - extents.x, 0);
    float nearest = Approach(Flat(ray.origin), Flat(ray.direction), extents.x);
    // The side was tested as an endless cylinder, so a hit beyond the straight part is dropped and
    // left to the end spheres.
    if (std::abs(ray.At(nearest).y) > cap.y) nearest = -1;
    for (const Vec3& end : {cap, -cap}) {
        const float distance = Approach(ray.origin - end, ray.direction, extents.x);
        if (distance >= 0 && (nearest < 0 || distance < nearest)) nearest = distance;
    }
    if (nearest < 0) return std::nullopt;
    return Volume::Entry{nearest, Normalized(OffAxis(ray.At(nearest), extents))};
}

} // namespace

bool Volume::Contains(Vec3 point) const {
    const Vec3 local = glm::conjugate(rotation) * (point - center);
    if (kind == Kind::Box) return glm::all(glm::lessThan(glm::abs(local), extents));
    return glm::length(OffAxis(local, extents)) < extents.x;
}

std::optional<Volume::Entry> Volume::Intersect(const Ray& ray) const {
    if (Contains(ray.origin)) return std::nullopt;
    const Quat inverse = glm::conjugate(rotation);
    const Ray local{inverse * (ray.origin - center), inverse * ray.direction};
    auto entry = kind == Kind::Box ? EnterBox(local, extents) : EnterCapsule(local, extents);
    if (entry) entry->normal = rotation * entry->normal;
    return entry;
}

Volume Volume::RelativeTo(Vec3 origin, Quat turn) const {
    const Quat inverse = glm::conjugate(turn);
    return {kind, inverse * (center - origin), inverse * rotation, extents};
}

bool Volume::HasSizeOf(const Volume& other) const {
    return kind == other.kind && IsSamePlace(extents, other.extents);
}

bool Volume::HasPoseOf(const Volume& other) const {
    return IsSamePlace(center, other.center) && IsSameTurn(rotation, other.rotation);
}

bool IsSamePlace(Vec3 a, Vec3 b) {
    return glm::all(glm::lessThan(glm::abs(a - b), Vec3(Tolerance)));
}

bool IsSameTurn(Quat a, Quat b) {
    // A quaternion and its negative are the same turn, so the signs are matched before the
    // difference is taken.
    return glm::length(glm::dot(a, b) < 0 ? a + b : a - b) < Tolerance;
}

} // namespace Engine
