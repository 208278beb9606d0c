/*
 * Fills one texture with letters on first use, row by row from the top, and remembers where each
 * went. Once a letter finds no room, no new one is added until `MakeRoom` empties the atlas.
 */
#include "engine/ui/paint/GlyphAtlas.h"

#include <utility>

#include "engine/ui/text/FontFace.h"

namespace Engine {

const GlyphAtlas::Entry& GlyphAtlas::Find(const FontFace& face, char32_t letter) {
    // The empty entry is stored at once, so a letter without ink or room is not rasterised again
    // at each use.
    const auto [at, isNew] = _entries.try_emplace({&face, letter});
    Entry& entry = at->second;
    if (!isNew) return entry;
    const GlyphPicture picture = face.Picture(letter);
    if (picture.distances.empty()) return entry;

    // Starts a new row below the tallest letter of this one: at x 1000, a picture 30 wide would
    // pass 1024.
    if (_next.x + picture.width > Side) _next = {0, _next.y + std::exchange(_rowHeight, 0)};
    _isFull |= _next.y + picture.height > Side;
    if (_isFull) return entry;

    std::vector<uint8_t> pixels;
    for (uint8_t distance : picture.distances) pixels.insert(pixels.end(), 4, distance);
    _texture.Update(_next.x, _next.y, picture.width, picture.height, pixels.data());

    // The outermost texels are left out, so that filtering never reaches a neighbour.
    const Vec2 inner = Vec2(picture.width, picture.height) - 2.0f;
    constexpr float texel = 1.0f / GlyphPicture::TexelsPerEm;
    // Both rectangles start at the bottom of the inner part. For a picture 12 high that is 10
    // texels high and begins 11 below the top.
    entry.area = {picture.topLeft + Vec2(1, -1 - inner.y) * texel, inner * texel};
    entry.uv = {(Vec2(_next) + Vec2(1, 1 + inner.y)) / float{Side}, Vec2(inner.x, -inner.y) / float{Side}};
    _next.x += picture.width;
    _rowHeight = std::max(_rowHeight, picture.height);
    return entry;
}

// Ends the life of every entry that `Find` has returned.
void GlyphAtlas::MakeRoom() {
    if (!std::exchange(_isFull, false)) return;
    _entries.clear();
    _next = {};
    _rowHeight = 0;
}

} // namespace Engine
