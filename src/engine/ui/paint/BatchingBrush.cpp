/*
 * Turns panels, pictures and letters into coloured polygons for the batches. `Paint` sets the
 * current node and lets its parts call back into the brush, whose sizes, tints and frame all come
 * from that node. Each call ends in `AddQuad`, which cuts the quad, places it in the canvas's
 * space and clips it there. Cuts stay in force until the next `SetCuts`, from part to part and
 * node to node.
 */
#include "engine/ui/paint/BatchingBrush.h"

#include <cmath>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteCache.h"
#include "engine/ui/UiTree.h"
#include "engine/ui/paint/GlyphAtlas.h"
#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

/// From this many pixels on, the plain inside of a panel is worth a draw of its own.
constexpr float LargeInside = 12000;

Rect Grown(const Rect& rect, float by) {
    return {rect.min - by, rect.size + 2 * by};
}

} // namespace

void BatchingBrush::Paint(const UiNode& node) {
    // A frame without width or height shows nothing, and `LocalPixel` would divide by the zero
    // length.
    if (node.frame.right == Vec2(0) || node.frame.up == Vec2(0)) return;
    _node = &node;
    UiTree::ForEachPart(*node.object, [&](const UiPart& part) { part.Paint(*this, node); });
}

void BatchingBrush::Panel(const Rect& area, const PanelLook& look) {
    if (area.IsEmpty() || (look.color.a <= 0 && look.border <= 0)) return;
    const Vec2 half = area.size * 0.5f;
    // Corners cannot be rounder than half the shorter side, which keeps `half - radius` from going
    // negative.
    const float radius = std::min({look.radius, half.x, half.y});
    const float pixel = LocalPixel();
    const UiVertex vertex{.shape = {half - radius, radius, look.border},
                          .blur = look.blur,
                          .color = Tinted(look.color),
                          .borderColor = Tinted(look.border > 0 ? look.borderColor : look.color)};
    auto addRounded = [&](Vec2 low, Vec2 high) {
        // The uv holds the distance from the panel's centre, so separate pieces still draw one
        // continuous shape.
        AddQuad(UiInk::Rounded, nullptr, {low, high - low}, {low - area.Center(), high - low}, vertex);
    };

    // The edge fades to both sides, so the quad must reach past the area by half the blur and a
    // pixel more.
    const float fade = look.blur * 0.5f + pixel;
    const Rect outer = Grown(area, fade);
    // A corner's arc leaves the rectangle's diagonal at less than three tenths of the radius.
    const Rect inner = Grown(area, -(radius * 0.3f + std::max(look.border + fade, look.hiddenBeyond)));
    // The limit is in pixels, hence the squared pixel size. With pixel 1, radius 20 and border 2
    // the inside shrinks by 6 + 3 on each side: 100 by 100 leaves 6724 and stays one quad, 400 by
    // 300 leaves 107724 and is split.
    if (inner.IsEmpty() || inner.size.x * inner.size.y < LargeInside * pixel * pixel)
        return addRounded(outer.min, outer.Max());
    // Four strips frame the inside without overlapping, as a translucent panel would be darker
    // where two met.
    addRounded(outer.min, {outer.Max().x, inner.min.y});
    addRounded({outer.min.x, inner.Max().y}, outer.Max());
    addRounded({outer.min.x, inner.min.y}, {inner.min.x, inner.Max().y});
    addRounded({inner.Max().x, inner.min.y}, {outer.Max().x, inner.Max().y});
    if (look.hiddenBeyond <= 0 && look.color.a > 0) AddQuad(UiInk::Flat, nullptr, inner, {}, vertex);
}

void BatchingBrush::Picture(const Sprite& sprite, const Rect& area, const Rect& part, Vec2 wholeSize, Color color) {
    if (area.IsEmpty() || color.a <= 0) return;
    // Goes by the whole sprite's size, so that a part of it is as sharp: 200 units at 0.5 units a
    // pixel ask for 400 pixels, and 4096 is the most.
    const float pixels = std::min(std::max(wholeSize.x, wholeSize.y) / LocalPixel(), 4096.0f);
    const Gl::Texture& texture = _sprites.TextureOf(sprite, static_cast<int>(std::ceil(pixels)));
    // Flips y, as the texture's top row comes first: the lowest quarter runs from 1 to 0.75.
    const Rect uv{{part.min.x, 1 - part.min.y}, {part.size.x, -part.size.y}};
    AddQuad(UiInk::Picture, &texture, area, uv, {.color = Tinted(color)});
}

void BatchingBrush::Glyph(FontFace& face, char32_t letter, Vec2 pen, float size, float grow, Color color) {
    const GlyphAtlas::Entry& entry = _atlas.Find(face, letter);
    if (entry.area.IsEmpty() || color.a <= 0) return;
    // The field's values run from 0 to 1 over twice its reach.
    constexpr float levelsPerEm = GlyphPicture::TexelsPerEm / (2.0f * GlyphPicture::Reach);
    // The outline lies at 0.5, and spreading ink lowers the level. `grow / size` is in ems, so the
    // same ratio looks alike at any letter size; 0.14 is the lowest level used.
    const float level = std::max(0.5f - grow / size * levelsPerEm, 0.14f);
    AddQuad(UiInk::Text, &_atlas.Texture(), {pen + entry.area.min * size, entry.area.size * size}, entry.uv,
            {.shape = {level, 0, 0, 0}, .color = Tinted(color)});
}

// The order matters: cuts are in the node's own units and come before the frame, so they move
// along with the nudge. The clip is upright in the canvas's space and must come after it.
void BatchingBrush::AddQuad(UiInk ink, const Gl::Texture* texture, const Rect& area, const Rect& uv, UiVertex vertex) {
    _polygon.clear();
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        vertex.position = area.min + area.size * corner;
        vertex.uv = uv.min + uv.size * corner;
        _polygon.push_back(vertex);
    }
    for (const Vec3& cut : _cuts) Cut(cut);
    for (UiVertex& corner : _polygon) corner.position = _node->frame.Apply(corner.position + _node->nudge);
    if (const auto& clip = _node->clip) {
        // Each side becomes a half-plane: a clip from x 10 to 50 keeps x - 10 >= 0 and 50 - x >=
        // 0.
        Cut({1, 0, -clip->min.x});
        Cut({0, 1, -clip->min.y});
        Cut({-1, 0, clip->Max().x});
        Cut({0, -1, clip->Max().y});
    }
    _batches.Add(ink, texture, _polygon);
}

// Walks the edges of the convex polygon, keeps corners on the right side or on the line, and adds
// a point where an edge crosses. Nothing may be left at all, which `UiBatches::Add` ignores.
void BatchingBrush::Cut(Vec3 cut) {
    auto side = [&](const UiVertex& vertex) { return vertex.position.x * cut.x + vertex.position.y * cut.y + cut.z; };
    if (std::ranges::all_of(_polygon, [&](const UiVertex& vertex) { return side(vertex) >= 0; })) return;
    std::swap(_polygon, _uncut);
    _polygon.clear();
    for (size_t i = 0; i < _uncut.size(); ++i) {
        const UiVertex& from = _uncut[i];
        const UiVertex& to = _uncut[(i + 1) % _uncut.size()];
        if (side(from) >= 0) _polygon.push_back(from);
        if ((side(from) >= 0) == (side(to) >= 0)) continue;
        // The ends lie on different sides, so the divisor is not 0. Sides 3 and -1 put the
        // crossing at 3/4 of the edge.
        const float share = side(from) / (side(from) - side(to));
        // Only position and uv need blending, since all corners of a quad share the other values.
        UiVertex& crossing = _polygon.emplace_back(from);
        crossing.position = Lerp(from.position, to.position, share);
        crossing.uv = Lerp(from.uv, to.uv, share);
    }
}

// Multiplies the colour by its alpha after tinting: full red at alpha 0.5 becomes 128, 0, 0, 128.
std::array<uint8_t, 4> BatchingBrush::Tinted(Color color) const {
    color = color * _node->tint;
    auto byte = [&](float channel) { return static_cast<uint8_t>(std::lround(Clamp01(channel * color.a) * 255)); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(1)};
}

} // namespace Engine
