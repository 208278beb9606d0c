/*
 * Uploads a mesh's vertices and indices once and describes to the driver how to read them. The
 * surface layout is ready after construction, while the hull layout is built on the first request
 * and then kept. Both read positions from the same vertex buffer and differ in their normals. The
 * mesh is held by reference and read again later, so it must outlive this object.
 */
#include "engine/render/paint/GpuMesh.h"

#include <numeric>
#include <tuple>

namespace Engine {
namespace {

constexpr Gl::Attribute Position{0, 3, GL_FLOAT, offsetof(MeshVertex, position)};

// Sorting indices by position puts vertices that share a place next to each other. Each group's
// normals are summed, and the normalised sum goes to all its members. Places must match exactly.
std::vector<Vec3> HullNormals(const Mesh& mesh) {
    const auto placeOf = [&](uint32_t index) {
        const Vec3& position = mesh.vertices[index].position;
        return std::tuple(position.x, position.y, position.z);
    };
    std::vector<uint32_t> order(mesh.vertices.size());
    std::iota(order.begin(), order.end(), 0);
    std::ranges::sort(order, {}, placeOf);
    std::vector<Vec3> normals(order.size());
    for (size_t begin = 0, end = 0; begin < order.size();) {
        Vec3 sum;
        for (; end < order.size() && placeOf(order[end]) == placeOf(order[begin]); ++end) {
            sum += Vec3(mesh.vertices[order[end]].normal);
        }
        for (; begin < end; ++begin) normals[order[begin]] = Normalized(sum);
    }
    return normals;
}

} // namespace

GpuMesh::GpuMesh(const Mesh& mesh) : _mesh(mesh) {
    _vertices.Fill(mesh.vertices.data(), mesh.vertices.size() * sizeof(MeshVertex), GL_STATIC_DRAW);
    _surface.Read(_vertices, sizeof(MeshVertex),
                  {Position,
                   {1, 4, GL_BYTE, offsetof(MeshVertex, normal)},
                   {2, 4, GL_UNSIGNED_BYTE, offsetof(MeshVertex, color)}});
    _indices.Fill(mesh.indices.data(), mesh.indices.size() * sizeof(uint32_t), GL_STATIC_DRAW);
}

const Gl::VertexArray& GpuMesh::Hull() {
    if (_hullNormals) return _hull;
    const std::vector<Vec3> normals = HullNormals(_mesh);
    _hullNormals.emplace().Fill(normals.data(), normals.size() * sizeof(Vec3), GL_STATIC_DRAW);
    _hull.Read(_vertices, sizeof(MeshVertex), {Position});
    // Input 1 now comes from the second buffer, as three tightly packed floats instead of four
    // bytes.
    _hull.Read(*_hullNormals, sizeof(Vec3), {{1, 3, GL_FLOAT, 0}});
    return _hull;
}

} // namespace Engine
