#pragma once

#include "engine/render/paint/MeshPainter.h"
#include "engine/render/paint/PatchPainter.h"
#include "engine/render/paint/SkyPainter.h"

namespace Engine {

/// Draws every running renderer of the scene.
class ScenePainter {
public:
    /// Meshes, rims, the sky and contact shadows. Leaves blending on.
    void PaintSolids(const Frame& frame);
    /// What lies over them: sprites, lines, glass and particles.
    void PaintSeeThrough(const Frame& frame);

private:
    void AddMeshes(const Frame& frame);
    void AddContactShadows(const Frame& frame);
    void AddShadow(const Frame& frame, const ShadowPatch& shadow);
    void AddSprites(const Frame& frame);
    void AddLines(const Frame& frame);
    void AddParticles(const Frame& frame);

    MeshPainter _meshes;
    PatchPainter _patches;
    SkyPainter _sky;
};

} // namespace Engine
