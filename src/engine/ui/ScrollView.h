#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiPart.h"

namespace Engine {

class UiRect;

/// A window onto a larger child, which is anchored at the top left. Drags and the mouse wheel move it; a drag that
/// starts on a button does not click it.
class ScrollView : public UiPart, public DragHandler {
public:
    /// How far the content has moved left and up, in canvas units.
    Vec2 Offset() const;
    /// Clamped to the content.
    void SetOffset(Vec2 offset);
    Vec2 MaxOffset() const;

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { _isDragged = false; }
    void Adjust(UiNode& node) const override;
    void Paint(UiBrush& brush, const UiNode& node) const override;
    void Describe(Fields& fields) override;

private:
    void Update() override;
    void OnDisable() override { _velocity = {}; }

    Ref<UiRect> _content;
    bool _horizontal = false;
    bool _vertical = true;
    /// Of the thin bar along the edge that shows where the view stands.
    Color _barColor = Color::Clear();

    bool _isDragged = false;
    Vec2 _lastOffset;
    Vec2 _velocity;
};

} // namespace Engine
