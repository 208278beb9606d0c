/*
 * Turns sprites into textures on demand and keeps them by path and standard size. SVGs are
 * rasterised in memory, while models are drawn into an offscreen target and read back.
 */
#include "engine/render/SpriteCache.h"

#include <bit>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Frame.h"
#include "engine/render/gl/State.h"
#include "engine/render/paint/MeshPainter.h"

namespace Engine {
namespace {

constexpr int SmallestSide = 16;
constexpr int LargestSide = 1024;

/// Steps of at most a half keep a shrunk texture crisp without making one for every size of a tween.
int StandardSide(int wanted) {
    // Sides run 16, 24, 32, 48, 64 and so on: a power of two grows by half, the size between by a
    // third. 50 gives 64, and anything above 1024 gives 1024.
    int side = SmallestSide;
    while (side < wanted && side < LargestSide) side += std::has_single_bit(unsigned(side)) ? side / 2 : side / 3;
    return side;
}

} // namespace

SpriteCache::SpriteCache() = default;
SpriteCache::~SpriteCache() = default;

const Gl::Texture& SpriteCache::TextureOf(const Sprite& sprite, int longestSide) {
    const std::pair key(sprite.Path(), StandardSide(longestSide));
    if (auto found = _textures.find(key); found != _textures.end()) return found->second;
    const Picture picture = Paint(sprite, key.second);
    return _textures.try_emplace(key, picture.width, picture.height, picture.pixels.data()).first->second;
}

Picture SpriteCache::Paint(const Sprite& sprite, int longestSide) {
    const Sprite::Source& source = sprite.Content();
    // Drawn at twice the size and averaged down, which smooths the model's edges.
    if (source.mesh) return PaintModel(*source.mesh, longestSide * 2).Halved();
    // The longer side gets the full length: 24 by 12 at 64 becomes 64 by 32. Rounding up keeps a
    // thin side at one pixel or more.
    const glm::ivec2 size = glm::ceil(source.size / std::max(source.size.x, source.size.y) * float(longestSide));
    return Picture::FromSvg(source.svg, size.x, size.y, source.path + ".svg");
}

Picture SpriteCache::PaintModel(const Mesh& mesh, int side) {
    constexpr float Margin = 1.06f;
    const Gl::KeptState kept;
    if (!_models) _models = std::make_unique<MeshPainter>();

    // The model turns, not the view, so that the light falls the same way on every picture.
    const Mat4 pose = glm::mat4_cast(glm::conjugate(FromEuler({mesh.pictureAngles.y, mesh.pictureAngles.x, 0})));
    Bounds extent = mesh.bounds.Transformed(pose);
    // Shrinks the box to a point and regrows it over the turned vertices, since a turned box fits
    // more loosely.
    extent.size = Vec3(0);
    for (const MeshVertex& vertex : mesh.vertices) extent.Enclose({pose * Vec4(vertex.position, 1), {}});
    // One half-size for both axes keeps proportions, and the floor stops an empty extent from
    // giving a singular projection.
    const float half = std::max({extent.size.x, extent.size.y, 1e-3f}) / 2 * Margin, depth = extent.size.z + half;
    const Mat4 view =
        glm::orthoLH_NO(-half, half, -half, half, -depth, depth) * glm::translate(Mat4(1), -extent.center);

    const Gl::Target target(side, side, 0);
    Gl::BeginPicture(side, side, Color::Clear());
    DrawStats uncounted;
    // An eye a thousand depths back makes sight lines nearly parallel, as in the orthographic
    // view.
    const Frame frame(view, extent.center + Axis::Back * depth * 1000.0f, side, side, uncounted, *this);
    _models->Begin(frame, {});
    _models->Add({.mesh = &mesh, .matrix = pose});
    _models->PaintSolid();
    // Glass blends over what is behind it, so the solid parts must already be painted.
    Gl::BeginBlending(true);
    _models->PaintGlass();
    return Picture::FromFramebuffer(side, side);
}

} // namespace Engine
