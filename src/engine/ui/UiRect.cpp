/*
 * Reads a rectangle's placement from data and answers where layout puts it. The two queries lay
 * out the object afresh through `UiTree` each time.
 */
#include "engine/ui/UiRect.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiTree.h"

namespace Engine {

void UiRect::SetAnchors(Vec2 min, Vec2 max) {
    _anchorMin = min;
    _anchorMax = max;
}

Vec2 UiRect::LaidOutSize() const {
    return UiTree::NodeOf(*Object()).size;
}

Rect UiRect::ScreenRect() const {
    return UiTree::NodeOf(*Object()).Box();
}

void UiRect::Describe(Fields& fields) {
    if (auto anchor = fields.Take("anchor")) {
        _anchorMin = _anchorMax = _pivot = anchor->As<UiAlign>().at;
        // "fill" spans the parent, "fill-top" its top side, and so on.
        const bool fills = anchor->IsString() && anchor->AsString().starts_with("fill");
        for (int axis = 0; axis < 2; ++axis) {
            // Only an axis left at the middle is stretched: "fill-top" has the pivot (0.5, 1), so
            // x spans 0 to 1 and y stays at 1.
            if (!fills || _pivot[axis] != 0.5f) continue;
            _anchorMin[axis] = 0;
            _anchorMax[axis] = 1;
        }
    }
    fields("anchorMin", _anchorMin);
    fields("anchorMax", _anchorMax);
    if (auto pivot = fields.Take("pivot")) _pivot = pivot->As<UiAlign>().at;
    fields("position", _position);
    fields("size", _size);
    if (auto value = fields.Take("inset")) {
        const auto inset = value->As<UiMargin>();
        // Needs the final pivot, hence comes after it. Filling a width of 100 with 10 left and 30
        // right gives size -40 and position -10, so 10 to 70.
        _size -= inset.Total();
        _position += inset.low - inset.Total() * _pivot;
    }
    fields("ignoreLayout", _ignoreLayout);
}

} // namespace Engine
