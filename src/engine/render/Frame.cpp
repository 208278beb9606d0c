/*
 * Derives from one view-projection matrix what the painters share: the screen's axes, a pixel
 * scale and the six clip planes that `Sees` tests.
 */
#include "engine/render/Frame.h"

namespace Engine {

Frame::Frame(const Mat4& viewProjection, Vec3 eye, int width, int height, DrawStats& stats, SpriteCache& sprites)
    : viewProjection(viewProjection), eye(eye), width(width), height(height), stats(stats), sprites(sprites) {
    const Mat4 rows = glm::transpose(viewProjection);
    right = Normalized(rows[0]);
    up = Normalized(rows[1]);
    pixelsPerMetre = glm::length(Vec3(rows[1])) * static_cast<float>(height) / 2;
    // Clip space keeps -w <= x <= w, so each plane is the w row plus or minus an axis row.
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frame::Sees(const Bounds& bounds) const {
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Adding the extents tests the box's furthest point along the plane's normal.
        return glm::dot(Vec3(plane), bounds.center) + plane.w + glm::dot(glm::abs(Vec3(plane)), bounds.Extents()) >= 0;
    });
}

} // namespace Engine
