#pragma once

#include <optional>

#include "engine/math/Shapes.h"

namespace Engine {

/// A collider's shape with its size and pose worked out. A sphere is a capsule that is no taller than it is wide.
struct Volume {
    enum class Kind { Box, Capsule };

    struct Entry {
        float distance = 0;
        Vec3 normal;
    };

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    /// For a capsule: its radius, half its height, and its radius again.
    Vec3 extents;

    Bounds Enclosure() const { return Bounds{{}, extents * 2.0f}.Transformed(PoseMatrix(center, rotation, Vec3(1))); }
    bool Contains(Vec3 point) const;
    /// Where the ray goes in; none if it misses or starts inside.
    std::optional<Entry> Intersect(const Ray& ray) const;
    /// The same volume as seen from that pose.
    Volume RelativeTo(Vec3 origin, Quat turn) const;

    bool HasSizeOf(const Volume& other) const;
    bool HasPoseOf(const Volume& other) const;
};

/// Equal but for the rounding that a trip through a parent's space brings.
bool IsSamePlace(Vec3 a, Vec3 b);
bool IsSameTurn(Quat a, Quat b);

} // namespace Engine
