/*
 * Gathers geometry in floating point and packs it into a Mesh. Drafts are joined by Append, which
 * moves vertices, normals, triangles and shadows through a matrix; Transformed is the same into an
 * empty draft. Finish comes last, as it rounds to bytes and sorts the triangles.
 */
#include "engine/render/model/MeshDraft.h"

namespace Engine {

// The other draft must not be this one, since growing the vectors would move what is being read.
void MeshDraft::Append(const MeshDraft& other, const Mat4& matrix) {
    const Vec3 x = matrix[0], y = matrix[1], z = matrix[2], origin = matrix[3];
    const bool mirrors = glm::dot(glm::cross(x, y), z) < 0;
    const glm::mat3 linear(matrix);
    // Cross products keep normals upright under uneven scaling without dividing by the
    // determinant, so a flattening matrix works too. Mirroring flips their sign, which the factor
    // undoes.
    const glm::mat3 forNormals =
        glm::mat3(glm::cross(y, z), glm::cross(z, x), glm::cross(x, y)) * (mirrors ? -1.0f : 1.0f);
    const auto first = static_cast<uint32_t>(vertices.size());
    for (const Vertex& vertex : other.vertices) {
        const Vec3 normal = forNormals * vertex.normal;
        // A zero normal stays zero instead of becoming NaN.
        vertices.push_back({linear * vertex.position + origin, normal / std::max(glm::length(normal), 1e-20f),
                            vertex.color, vertex.finish});
    }
    for (size_t i = 0; i < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        // Mirroring reverses the winding, so two corners trade places to keep it clockwise.
        indices.push_back(first + other.indices[i + (mirrors ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrors ? 1 : 2)]);
    }
    for (const ShadowPatch& shadow : other.shadows) shadows.push_back(shadow.Transformed(matrix));
}

MeshDraft MeshDraft::Transformed(const Mat4& matrix) const {
    MeshDraft result;
    result.vertices.reserve(vertices.size());
    result.indices.reserve(indices.size());
    result.Append(*this, matrix);
    return result;
}

Bounds MeshDraft::Extent() const {
    // Without this an empty draft would read a first vertex that does not exist.
    if (vertices.empty()) return {};
    Vec3 low = vertices.front().position, high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Bounds::FromCorners(low, high);
}

Mesh MeshDraft::Finish() const {
    Mesh mesh{.shadows = shadows, .bounds = Extent()};
    mesh.vertices.reserve(vertices.size());
    for (const Vertex& vertex : vertices) {
        // The finish must lie within -1 to 1 to fit a signed byte. Colours are clamped and
        // rounded: 0.5 becomes 128.
        mesh.vertices.push_back({vertex.position, glm::i8vec4(Vec4(vertex.normal, vertex.finish) * 127.0f),
                                 glm::u8vec4(glm::clamp(vertex.color, 0.0f, 1.0f) * 255.0f + 0.5f)});
    }
    mesh.indices.reserve(indices.size());
    for (const bool glass : {false, true}) {
        if (glass) mesh.solidIndices = mesh.indices.size();
        for (const uint32_t index : indices) {
            // Goes corner by corner, so a triangle's three vertices must be all solid or all
            // glass, or it would be torn apart.
            if ((vertices[index].color.a < 1) == glass) mesh.indices.push_back(index);
        }
    }
    return mesh;
}

} // namespace Engine
