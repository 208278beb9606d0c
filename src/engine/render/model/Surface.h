#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// The bare geometry of one shape: polygons whose corners run clockwise seen from outside.
class Surface {
public:
    /// A corner of the finished surface. `paint` is the number its polygon was added with.
    struct Corner {
        Vec3 position;
        Vec3 normal;
        int paint;
    };
    struct Triangles {
        std::vector<Corner> corners;
        std::vector<uint32_t> indices;
    };

    /// Repeated corners are dropped, and so is a polygon left with no area.
    void Add(std::span<const Vec3> polygon, int paint = 0);
    void Add(std::initializer_list<Vec3> polygon, int paint = 0) { Add({polygon.begin(), polygon.size()}, paint); }
    void AddReversed(std::vector<Vec3> polygon, int paint = 0);
    /// Joins two rings with quads. They face outwards when the rings run clockwise seen from beyond `to`.
    void Bridge(const std::vector<Vec3>& from, const std::vector<Vec3>& to, bool closed = true, int paint = 0);
    void RemoveFacing(Vec3 direction);

    /// Each distinct corner once, for bending the shape.
    std::vector<Vec3>& Points() { return _points; }
    /// Polygons that meet at less than `smoothAngle` degrees share their normals.
    Triangles Triangulate(float smoothAngle) const;

    /// Large polygons stay flat and leave all the rounding to the narrow bevels between them.
    bool keepsFacesFlat = false;
    float defaultSmoothAngle = 50;

private:
    struct Polygon {
        uint32_t first;
        uint32_t count;
        int paint;
    };

    uint32_t PointAt(Vec3 position);
    Vec3 AreaVector(const Polygon& polygon) const;

    std::vector<Vec3> _points;
    std::vector<uint32_t> _corners;
    std::vector<Polygon> _polygons;
    std::vector<uint32_t> _lookup; // open addressing: a point's index + 1, or 0
};

} // namespace Engine
