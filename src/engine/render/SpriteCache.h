#pragma once

#include <map>
#include <memory>

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

class MeshPainter;

/// Turns sprites into pixels. It may be asked in the middle of painting: only the texture binding changes.
class SpriteCache {
public:
    SpriteCache();
    ~SpriteCache();

    /// A kept texture whose longest side has at least that many pixels, within reason.
    const Gl::Texture& TextureOf(const Sprite& sprite, int longestSide);
    /// Fresh pixels at just that size.
    Picture Paint(const Sprite& sprite, int longestSide);

private:
    Picture PaintModel(const Mesh& mesh, int side);

    std::map<std::pair<std::string_view, int>, Gl::Texture> _textures;
    /// Its own, since the scene's may be in the middle of a frame.
    std::unique_ptr<MeshPainter> _models;
};

} // namespace Engine
