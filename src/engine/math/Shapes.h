/*
 * Plain value types for boxes, rays and rectangles. A box is kept as its centre and full size, a
 * rectangle as its low corner and size, so the other corners are worked out on each call.
 */
#pragma once

#include "engine/math/Math.h"

namespace Engine {

/// An axis-aligned box.
struct Bounds {
    Vec3 center;
    Vec3 size;

    static Bounds FromCorners(Vec3 min, Vec3 max) { return {(min + max) * 0.5f, max - min}; }

    Vec3 Extents() const { return size * 0.5f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
    bool Contains(Vec3 point) const { return glm::all(glm::lessThanEqual(glm::abs(point - center), Extents())); }
    void Enclose(const Bounds& other) {
        *this = FromCorners(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
    }

    /// The smallest axis-aligned box round this one once it is transformed.
    Bounds Transformed(const Mat4& m) const {
        // The centre moves as a point. Each column, made absolute, adds the reach of one local
        // axis: a 2 by 1 by 1 box turned 45 degrees about Y becomes 0.707 * 2 + 0.707 * 1 = 2.12
        // wide.
        return {Vec3(m * Vec4(center, 1)),
                glm::abs(Vec3(m[0])) * size.x + glm::abs(Vec3(m[1])) * size.y + glm::abs(Vec3(m[2])) * size.z};
    }
};

struct Ray {
    Vec3 origin;
    Vec3 direction; ///< Unit length.

    Vec3 At(float distance) const { return origin + direction * distance; }
};

/// A rectangle by its bottom-left corner.
struct Rect {
    Vec2 min;
    Vec2 size;

    Vec2 Max() const { return min + size; }
    Vec2 Center() const { return min + size * 0.5f; }
    bool IsEmpty() const { return size.x <= 0 || size.y <= 0; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.y >= min.y && p.x <= Max().x && p.y <= Max().y; }
    Rect Intersection(const Rect& other) const {
        Vec2 low = glm::max(min, other.min);
        // Where the two do not meet, the difference is negative and becomes 0: spans 0 to 1 and 3
        // to 4 give a low of 3 and a size of 0.
        return {low, glm::max(glm::min(Max(), other.Max()) - low, Vec2(0))};
    }
    bool operator==(const Rect&) const = default;
};

} // namespace Engine
