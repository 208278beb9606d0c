#pragma once

#include "engine/ui/UiPart.h"

namespace Engine {

/// An object's rectangle on a canvas, in canvas units with y up. The anchors are fractions of the parent's rectangle;
/// the pivot sits at the anchored position, counted from them. The object's own scale and its turn about z apply
/// round the pivot; its position does not count. An object without one fills its parent.
class UiRect final : public Component {
public:
    Vec2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vec2 position) { _position = position; }
    /// What the rectangle measures beyond the span of its anchors: its whole size when they are together.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }
    Vec2 AnchorMin() const { return _anchorMin; }
    Vec2 AnchorMax() const { return _anchorMax; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return _pivot; }
    bool IgnoresLayout() const { return _ignoreLayout; }

    /// The size that anchors, layouts and content give it now.
    Vec2 LaidOutSize() const;
    /// In pixels, on a screen canvas.
    Rect ScreenRect() const;

    void Describe(Fields& fields) override;

private:
    Vec2 _anchorMin{0.5f};
    Vec2 _anchorMax{0.5f};
    Vec2 _pivot{0.5f};
    Vec2 _position;
    Vec2 _size;
    bool _ignoreLayout = false;
};

} // namespace Engine
