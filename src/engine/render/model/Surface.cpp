/*
 * Stores a shape as polygons over shared points and turns them into triangles with smoothed
 * normals. Positions pass through PointAt, which gives one index to all that fall in the same
 * small grid cell; by these shared indices Triangulate finds the polygons that meet at a point.
 * The lookup goes by position, so bend the shape through Points() only after the last Add.
 */
#include "engine/render/model/Surface.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

glm::ivec3 Cell(Vec3 position) {
    // A cell is 1/50000 wide. The 0.37 moves the borders off round values: 0 and -0.000001 both
    // fall in cell 0, where a bare floor would part them.
    return glm::ivec3(glm::floor(position * 50000.0f + 0.37f));
}

size_t Hash(glm::ivec3 cell) {
    // Unsigned arithmetic may wrap, also for negative cells. The shift brings down the better
    // mixed high bits, as PointAt's mask keeps only the low ones.
    const glm::uvec3 bits(cell);
    return (bits.x * 73856093u ^ bits.y * 19349663u ^ bits.z * 83492791u) * 2654435761u >> 8;
}

/// Cuts ears off a simple polygon until it is all triangles.
void ClipEars(std::vector<uint32_t>& ring, Vec3 normal, Surface::Triangles& out) {
    const auto turn = [&](uint32_t a, uint32_t b, uint32_t c) {
        const Vec3 origin = out.corners[a].position;
        return glm::dot(glm::cross(out.corners[b].position - origin, out.corners[c].position - origin), normal);
    };
    size_t at = 0;
    for (size_t misses = 0; ring.size() > 3;) {
        const size_t middle = (at + 1) % ring.size();
        const uint32_t a = ring[at % ring.size()], b = ring[middle], c = ring[(at + 2) % ring.size()];
        const bool ear =
            turn(a, b, c) > 0 && std::ranges::none_of(ring, [&](uint32_t p) {
                return p != a && p != b && p != c && turn(a, b, p) >= 0 && turn(b, c, p) >= 0 && turn(c, a, p) >= 0;
            });
        // An outline that crosses itself may have no ear at all; cut anyway rather than loop.
        if (ear || ++misses > ring.size()) {
            out.indices.insert(out.indices.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<ptrdiff_t>(middle));
            misses = 0;
        }
        at = middle % ring.size();
    }
    out.indices.insert(out.indices.end(), ring.begin(), ring.end());
}

} // namespace

uint32_t Surface::PointAt(Vec3 position) {
    const auto slotOf = [this](Vec3 point) -> uint32_t& {
        const glm::ivec3 cell = Cell(point);
        for (size_t i = Hash(cell);; ++i) {
            uint32_t& slot = _lookup[i & (_lookup.size() - 1)];
            if (slot == 0 || Cell(_points[slot - 1]) == cell) return slot;
        }
    };
    if (_points.size() * 2 >= _lookup.size()) {
        // The size stays a power of two (128, 512, 2048) for the mask, and the table at most half
        // full, so a probe meets an empty slot. Rebuild before taking a reference to a slot, not
        // after.
        _lookup.assign(std::max<size_t>(128, _lookup.size() * 4), 0);
        for (uint32_t i = 0; i < _points.size(); ++i) slotOf(_points[i]) = i + 1;
    }
    uint32_t& slot = slotOf(position);
    if (slot == 0) {
        _points.push_back(position);
        slot = static_cast<uint32_t>(_points.size());
    }
    return slot - 1;
}

void Surface::Add(std::span<const Vec3> polygon, int paint) {
    const auto first = static_cast<uint32_t>(_corners.size());
    for (const Vec3& position : polygon) {
        const uint32_t point = PointAt(position);
        // A quad from Bridge shrinks to a triangle where one ring is a single point, and to two
        // corners where both rings coincide; the latter is rolled back below.
        if (_corners.size() == first || (point != _corners.back() && point != _corners[first])) {
            _corners.push_back(point);
        }
    }
    const Polygon added{first, static_cast<uint32_t>(_corners.size()) - first, paint};
    if (added.count >= 3 && glm::length(AreaVector(added)) > 1e-10f) {
        _polygons.push_back(added);
    } else {
        _corners.resize(first);
    }
}

void Surface::AddReversed(std::vector<Vec3> polygon, int paint) {
    std::ranges::reverse(polygon);
    Add(polygon, paint);
}

void Surface::Bridge(const std::vector<Vec3>& from, const std::vector<Vec3>& to, bool closed, int paint) {
    for (size_t i = 0; i + (closed ? 0 : 1) < from.size(); ++i) {
        const size_t next = (i + 1) % from.size();
        Add({from[i], from[next], to[next], to[i]}, paint);
    }
}

void Surface::RemoveFacing(Vec3 direction) {
    // With a direction of length 1, this allows about 8 degrees. Only the polygons go; their
    // points stay in Points().
    std::erase_if(_polygons, [&](const Polygon& polygon) {
        return glm::dot(glm::normalize(AreaVector(polygon)), direction) > 0.99f;
    });
}

Vec3 Surface::AreaVector(const Polygon& polygon) const {
    const uint32_t* corners = &_corners[polygon.first];
    const Vec3 origin = _points[corners[0]];
    Vec3 sum(0);
    for (uint32_t i = 2; i < polygon.count; ++i) {
        // The sum points along the normal and is twice the area long; in a concave outline the
        // triangles that overshoot cancel out.
        sum += glm::cross(_points[corners[i - 1]] - origin, _points[corners[i]] - origin);
    }
    return sum;
}

Surface::Triangles Surface::Triangulate(float smoothAngle) const {
    struct Use {
        uint32_t corner;
        uint32_t polygon;
    };
    std::vector<Vec3> normals;
    std::vector<float> weights;
    std::vector<Use> uses;
    for (uint32_t p = 0; p < _polygons.size(); ++p) {
        const Vec3 area = AreaVector(_polygons[p]);
        const float size = std::max(glm::length(area), 1e-12f);
        normals.push_back(area / size);
        // The squared area lets a face of size 1 outweigh a bevel of 0.01 by 10000 to 1, against
        // 10 to 1 with the root.
        weights.push_back(keepsFacesFlat ? size * size * 1e8f : std::sqrt(size));
        for (uint32_t i = 0; i < _polygons[p].count; ++i) uses.push_back({_polygons[p].first + i, p});
    }
    std::ranges::stable_sort(uses, {}, [this](const Use& use) { return _corners[use.corner]; });

    Triangles out;
    std::vector<uint32_t> outIndex(_corners.size());
    // The small allowance counts polygons that meet at exactly the angle as soft.
    const float limit = std::cos(glm::radians(smoothAngle)) - 1e-4f;
    // Round each point, grow fans of polygons that meet softly; a fan shares one normal.
    for (size_t begin = 0; begin < uses.size();) {
        const uint32_t point = _corners[uses[begin].corner];
        size_t end = begin + 1;
        Vec3 sum(0);
        for (size_t member = begin; member < end; ++member) {
            const Vec3 normal = normals[uses[member].polygon];
            sum += normal * weights[uses[member].polygon];
            for (size_t other = end; other < uses.size() && _corners[uses[other].corner] == point; ++other) {
                // Each use that joins is tested in turn, so a fan can bend by more than the angle
                // in small steps. Those left over start another fan with its own normal, which
                // makes a hard edge.
                if (glm::dot(normal, normals[uses[other].polygon]) >= limit) std::swap(uses[end++], uses[other]);
            }
        }
        const Vec3 normal = glm::length(sum) > 1e-15f ? glm::normalize(sum) : normals[uses[begin].polygon];
        const size_t firstOfFan = out.corners.size();
        for (; begin < end; ++begin) {
            const int paint = _polygons[uses[begin].polygon].paint;
            size_t index = firstOfFan;
            while (index < out.corners.size() && out.corners[index].paint != paint) ++index;
            // A change of paint needs its own corner but keeps the fan's normal, so the shading
            // runs on across the border.
            if (index == out.corners.size()) out.corners.push_back({_points[point], normal, paint});
            outIndex[uses[begin].corner] = static_cast<uint32_t>(index);
        }
    }

    std::vector<uint32_t> ring;
    for (size_t p = 0; p < _polygons.size(); ++p) {
        const auto first = outIndex.begin() + _polygons[p].first;
        ring.assign(first, first + _polygons[p].count);
        ClipEars(ring, normals[p], out);
    }
    return out;
}

} // namespace Engine
