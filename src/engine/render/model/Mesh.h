#pragma once

#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/math/Shapes.h"

namespace Engine {

struct MeshVertex {
    Vec3 position;
    /// The w is the finish: above zero it shines, below zero it glows.
    glm::i8vec4 normal;
    glm::u8vec4 color;
};

/// A soft dark rectangle lying on a surface.
struct ShadowPatch {
    Vec3 center;
    /// From the centre to the middle of two neighbouring sides.
    Vec3 right;
    Vec3 forward;
    float strength;
    /// Width of the blur, half of it inside the rectangle and half outside.
    float soft;

    ShadowPatch Transformed(const Mat4& matrix) const {
        return {matrix * Vec4(center, 1), matrix * Vec4(right, 0), matrix * Vec4(forward, 0), strength,
                soft * glm::length(Vec3(matrix[2]))};
    }
};

/// A finished model. Triangles run clockwise seen from outside; the solid ones come first, then the glass.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;
    size_t solidIndices = 0;
    std::vector<ShadowPatch> shadows;
    Bounds bounds;
    /// Yaw and pitch of the view that its icon shows.
    Vec2 pictureAngles{-30, 25};
    /// Meshes are numbered from 0 as they are made.
    size_t number = 0;

    bool HasGlass() const { return solidIndices < indices.size(); }
    int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
};

} // namespace Engine
