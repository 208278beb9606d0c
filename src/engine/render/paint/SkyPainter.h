#pragma once

#include "engine/render/paint/GpuMesh.h"

namespace Engine {

class Sky;
struct Frame;

/// Fills what the solid meshes have left uncovered.
class SkyPainter {
public:
    SkyPainter();

    void Paint(const Frame& frame, Sky& sky);

private:
    void PaintMesh(const Frame& frame, const Mesh& mesh, const GpuMesh& gpu, Vec3 black, Vec3 white);

    Gl::Shader _shader;
    Mesh _dome;
    GpuMesh _gpuDome;
    const Mesh* _clouds = nullptr;
    std::optional<GpuMesh> _gpuClouds;
};

} // namespace Engine
