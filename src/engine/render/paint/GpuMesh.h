#pragma once

#include <optional>

#include "engine/render/gl/Gl.h"
#include "engine/render/paint/Clusters.h"

namespace Engine {

/// A mesh in the graphics driver's memory. Its vertices are inputs 0 (position), 1 (normal) and 2 (colour).
class GpuMesh {
public:
    explicit GpuMesh(const Mesh& mesh);

    const Gl::VertexArray& Surface() const { return _surface; }
    /// The same with one normal for all the vertices in a place, so that it can swell without tearing.
    const Gl::VertexArray& Hull();
    /// Makes the bound vertex array draw from all the mesh's indices.
    void BindIndices() const { _indices.Bind(); }
    const Engine::Clusters& Clusters() { return _clusters ? *_clusters : _clusters.emplace(_mesh); }

private:
    const Mesh& _mesh;
    Gl::Buffer _vertices;
    Gl::Buffer _indices{GL_ELEMENT_ARRAY_BUFFER};
    Gl::VertexArray _surface;
    std::optional<Gl::Buffer> _hullNormals;
    Gl::VertexArray _hull;
    std::optional<Engine::Clusters> _clusters;
};

} // namespace Engine
