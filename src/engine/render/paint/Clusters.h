#pragma once

#include <vector>

#include "engine/render/model/Mesh.h"

namespace Engine {

struct Frame;

/// The solid triangles of a large mesh in small groups that lie together and face alike, so that those out of view
/// or turned away are never sent to be drawn. That is about half of a room, seen from inside.
class Clusters {
public:
    explicit Clusters(const Mesh& mesh);

    /// Appends the indices of every triangle that may show in the frame, and of some that do not.
    void AppendVisible(const Frame& frame, const Mat4& matrix, std::vector<uint32_t>& indices) const;

private:
    struct Triangle;
    struct Cluster {
        size_t firstIndex;
        size_t endIndex;
        Bounds bounds;
        /// The box round its triangles' normals.
        Bounds normals;
        /// The least distance of a triangle's plane from the centre, along that triangle's normal.
        float lowestPlane;
    };

    void Divide(const Mesh& mesh, Triangle* begin, Triangle* end);

    std::vector<uint32_t> _indices;
    std::vector<Cluster> _clusters;
};

} // namespace Engine
