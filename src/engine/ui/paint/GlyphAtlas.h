#pragma once

#include <map>

#include "engine/math/Shapes.h"
#include "engine/render/gl/Gl.h"

namespace Engine {

class FontFace;

/// One texture with the distance field of every letter shown so far, whatever its font and size.
class GlyphAtlas {
public:
    struct Entry {
        /// From the pen, in ems. Empty for a letter without ink.
        Rect area;
        /// Its height is negative, as the texture's top row comes first.
        Rect uv;
    };

    const Entry& Find(const FontFace& face, char32_t letter);
    const Gl::Texture& Texture() const { return _texture; }
    /// Between frames: starts again if a letter found no room.
    void MakeRoom();

private:
    static constexpr int Side = 1024;

    Gl::Texture _texture{Side, Side};
    std::map<std::pair<const FontFace*, char32_t>, Entry> _entries;
    glm::ivec2 _next{0};
    int _rowHeight = 0;
    bool _isFull = false;
};

} // namespace Engine
