#pragma once

#include <array>

#include "engine/math/Shapes.h"
#include "engine/render/DrawStats.h"

namespace Engine {

class SpriteCache;

/// What a painter needs to know about the picture that is being drawn.
struct Frame {
    Frame(const Mat4& viewProjection, Vec3 eye, int width, int height, DrawStats& stats, SpriteCache& sprites);

    /// False only if all of the box is out of view.
    bool Sees(const Bounds& bounds) const;

    Mat4 viewProjection;
    Vec3 eye;
    int width;
    int height;
    /// The directions of the screen's axes in the world.
    Vec3 right;
    Vec3 up;
    /// How large a metre shows at a distance of one metre.
    float pixelsPerMetre;
    /// Whether the processor does the drawing.
    bool inSoftware = false;
    DrawStats& stats;
    SpriteCache& sprites;

private:
    std::array<Vec4, 6> _planes;
};

} // namespace Engine
