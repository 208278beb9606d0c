/*
 * Sorts a mesh's solid triangles by the side they face, halves each lot until it is small, and
 * records for each group a bounding box, a box of normals and a plane distance. The constructor
 * does this work once; AppendVisible then tests the groups against a frame and copies the indices
 * of those that pass.
 */
#include "engine/render/paint/Clusters.h"

#include "engine/render/Frame.h"

namespace Engine {
namespace {

constexpr ptrdiff_t MostTriangles = 40;

int LongestAxis(Vec3 vector) {
    const Vec3 size = glm::abs(vector);
    return size.x >= size.y && size.x >= size.z ? 0 : size.y >= size.z ? 1 : 2;
}

/// A box that is cheap to grow point by point.
struct Corners {
    // Starts inside out so that the first point sets both corners; Box needs at least one.
    Vec3 low{std::numeric_limits<float>::max()};
    Vec3 high{std::numeric_limits<float>::lowest()};

    void Add(Vec3 point) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    Bounds Box() const { return Bounds::FromCorners(low, high); }
};

} // namespace

struct Clusters::Triangle {
    uint32_t firstIndex;
    Vec3 corner;
    Vec3 normal;
};

Clusters::Clusters(const Mesh& mesh) {
    std::array<std::vector<Triangle>, 6> bySide;
    for (uint32_t i = 0; i < mesh.solidIndices; i += 3) {
        const auto corner = [&](uint32_t n) { return mesh.vertices[mesh.indices[i + n]].position; };
        const Vec3 area = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
        const int axis = LongestAxis(area);
        // Dividing by the largest component, not the length, makes it 1 or -1 throughout a side,
        // which keeps the box of normals flat in that axis. Triangles without area are left out.
        if (area[axis] != 0) bySide[2 * axis + (area[axis] < 0)].push_back({i, corner(0), area / std::abs(area[axis])});
    }
    _indices.reserve(mesh.solidIndices);
    for (std::vector<Triangle>& side : bySide) {
        if (!side.empty()) Divide(mesh, side.data(), side.data() + side.size());
    }
}

void Clusters::Divide(const Mesh& mesh, Triangle* begin, Triangle* end) {
    Corners extent, normals;
    if (end - begin > MostTriangles) {
        for (const Triangle* triangle = begin; triangle != end; ++triangle) extent.Add(triangle->corner);
        const int axis = LongestAxis(extent.high - extent.low);
        Triangle* middle = begin + (end - begin) / 2;
        // Splitting by count makes progress even when all corners coincide: 100 triangles end as
        // four groups of 25.
        std::nth_element(begin, middle, end,
                         [axis](const Triangle& a, const Triangle& b) { return a.corner[axis] < b.corner[axis]; });
        Divide(mesh, begin, middle);
        Divide(mesh, middle, end);
        return;
    }
    const size_t firstIndex = _indices.size();
    for (const Triangle* triangle = begin; triangle != end; ++triangle) {
        normals.Add(triangle->normal);
        for (uint32_t n = 0; n < 3; ++n) {
            _indices.push_back(mesh.indices[triangle->firstIndex + n]);
            extent.Add(mesh.vertices[_indices.back()].position);
        }
    }
    Cluster cluster{firstIndex, _indices.size(), extent.Box(), normals.Box(), std::numeric_limits<float>::max()};
    for (const Triangle* triangle = begin; triangle != end; ++triangle) {
        cluster.lowestPlane =
            std::min(cluster.lowestPlane, glm::dot(triangle->normal, triangle->corner - cluster.bounds.center));
    }
    _clusters.push_back(cluster);
}

void Clusters::AppendVisible(const Frame& frame, const Mat4& matrix, std::vector<uint32_t>& indices) const {
    // Testing in the mesh's own space spares moving every cluster into the world.
    const Frame local(frame.viewProjection * matrix, glm::inverse(matrix) * Vec4(frame.eye, 1), frame.width,
                      frame.height, frame.stats, frame.sprites);
    for (const Cluster& cluster : _clusters) {
        const Vec3 toEye = local.eye - cluster.bounds.center;
        // A triangle faces the eye when its normal dotted with toEye exceeds its plane's distance.
        // This is the greatest such product within the box of normals; if it does not exceed the
        // least distance, the whole group is turned away. A floor at height 0 with normals (0, 1,
        // 0) gives -1 for an eye at height -1 and is skipped.
        const float mostAhead =
            glm::dot(cluster.normals.center, toEye) + glm::dot(cluster.normals.Extents(), glm::abs(toEye));
        if (mostAhead <= cluster.lowestPlane || !local.Sees(cluster.bounds)) continue;
        indices.insert(indices.end(), _indices.data() + cluster.firstIndex, _indices.data() + cluster.endIndex);
    }
}

} // namespace Engine
