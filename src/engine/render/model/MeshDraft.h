#pragma once

#include "engine/render/model/Mesh.h"

namespace Engine {

/// A mesh under construction, at full precision.
struct MeshDraft {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Vec4 color;
        float finish;
    };

    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<ShadowPatch> shadows;

    /// A mirroring matrix keeps the triangles facing outwards.
    void Append(const MeshDraft& other, const Mat4& matrix = Mat4(1));
    MeshDraft Transformed(const Mat4& matrix) const;
    Bounds Extent() const;
    Mesh Finish() const;
};

} // namespace Engine
