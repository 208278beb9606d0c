#pragma once

#include "engine/ui/UiBrush.h"
#include "engine/ui/UiPart.h"
#include "engine/ui/paint/UiBatches.h"

namespace Engine {

class GlyphAtlas;
class SpriteCache;

/// Turns what parts paint into clipped polygons in the canvas's space.
class BatchingBrush final : public UiBrush {
public:
    /// `pixelSize` is about how much of the canvas's space one pixel covers.
    BatchingBrush(UiBatches& batches, GlyphAtlas& atlas, SpriteCache& sprites, float pixelSize)
        : _batches(batches), _atlas(atlas), _sprites(sprites), _pixelSize(pixelSize) {}

    /// Paints the parts of one object.
    void Paint(const UiNode& node);

    void Panel(const Rect& area, const PanelLook& look) override;
    void Picture(const Sprite& sprite, const Rect& area, const Rect& part, Vec2 wholeSize, Color color) override;
    void Glyph(FontFace& face, char32_t letter, Vec2 pen, float size, float grow, Color color) override;
    void SetCuts(std::initializer_list<Vec3> cuts) override { _cuts = cuts; }

private:
    void AddQuad(UiInk ink, const Gl::Texture* texture, const Rect& area, const Rect& uv, UiVertex vertex);
    /// Drops the part of `_polygon` that the cut does not keep.
    void Cut(Vec3 cut);
    std::array<uint8_t, 4> Tinted(Color color) const;
    /// How much of the node's own units one pixel covers.
    float LocalPixel() const { return _pixelSize / glm::length(_node->frame.right); }

    UiBatches& _batches;
    GlyphAtlas& _atlas;
    SpriteCache& _sprites;
    float _pixelSize;

    const UiNode* _node = nullptr;
    std::vector<Vec3> _cuts;
    std::vector<UiVertex> _polygon, _uncut;
};

} // namespace Engine
