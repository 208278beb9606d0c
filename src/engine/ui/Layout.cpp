/*
 * Works out where a layout's children go and, if asked, how large its own rectangle should be.
 * Arrange measures the children and hands them to FillLine or FillGrid, which place them right and
 * down from a top left corner. Fit needs just the total size of that, while Slots also turns the
 * places over so that they count up from the bottom. The slots stay parallel to the object's
 * children: one that is off, has no UiRect or ignores the layout keeps an empty slot.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiTree.h"

namespace Engine {

Vec2 Layout::SizeOf(const SceneObject& child, Vec2 room) const {
    if (_cellSize) return *_cellSize;
    const auto* rect = child.Get<UiRect>();
    // Anchors that lie apart add their share of the room: 0 and 0.5 in a room 400 wide add 200 to
    // the width.
    Vec2 size = rect->Size() + (rect->AnchorMax() - rect->AnchorMin()) * room;
    if (_stretch && _kind == LayoutKind::Row) size.y = room.y;
    if (_stretch && _kind == LayoutKind::Column) size.x = room.x;
    return UiTree::Fitted(child, size);
}

Layout::Content Layout::Arrange(Vec2 room) const {
    Content content;
    for (const SceneObject* child : Object()->Children()) {
        const UiRect* rect = child->IsSwitchedOn() ? child->Get<UiRect>() : nullptr;
        auto& slot = content.slots.emplace_back();
        if (rect && !rect->IgnoresLayout()) slot = Rect{{}, SizeOf(*child, room)};
    }
    if (_kind == LayoutKind::Grid)
        FillGrid(content, room);
    else
        FillLine(content);
    return content;
}

void Layout::FillLine(Content& content) const {
    const int along = _kind == LayoutKind::Row ? 0 : 1;
    float next = 0;
    for (auto& slot : content.slots) {
        if (!slot) continue;
        slot->min[along] = next;
        next += slot->size[along] + _spacing[along];
        // Taken from the slot's far edge, so no spacing trails the last child: two children 50
        // wide with spacing 10 make 110.
        content.size = glm::max(content.size, slot->Max());
    }
    const int across = 1 - along;
    // The slots count down but the alignment counts up, so y is turned over: an alignment of 1
    // gives a share of 0, the top.
    const float share = across == 0 ? _align.at.x : 1 - _align.at.y;
    for (auto& slot : content.slots)
        if (slot) slot->min[across] = (content.size[across] - slot->size[across]) * share;
}

void Layout::FillGrid(Content& content, Vec2 room) const {
    Vec2 cell;
    for (const auto& slot : content.slots)
        if (slot) cell = glm::max(cell, slot->size);
    const Vec2 step = cell + _spacing;
    // A row of n cells has n - 1 gaps, so one spacing is added to the room: cells of 100 with
    // spacing 10 in 320 give 330.01 / 110, hence 3. The 0.01 makes up for rounding.
    const int fitting = static_cast<int>((room.x + _spacing.x + 0.01f) / std::max(step.x, 1.0f));
    const int columns = _columns > 0 ? _columns : std::max(fitting, 1);
    int index = 0;
    for (auto& slot : content.slots) {
        if (!slot) continue;
        slot->min = Vec2(index % columns, index / columns) * step;
        content.size = glm::max(content.size, slot->min + cell);
        ++index;
    }
}

void Layout::Fit(Vec2& size) const {
    if (!_fitWidth && !_fitHeight) return;
    const Vec2 wanted = Arrange(size - _padding.Total()).size + _padding.Total();
    if (_fitWidth) size.x = wanted.x;
    if (_fitHeight) size.y = wanted.y;
}

std::vector<std::optional<Rect>> Layout::Slots(Vec2 size) const {
    const Vec2 room = size - _padding.Total();
    Content content = Arrange(room);
    const Vec2 corner = _padding.low + (room - content.size) * _align.at;
    for (auto& slot : content.slots)
        if (slot) slot->min = corner + Vec2(slot->min.x, content.size.y - slot->Max().y);
    return std::move(content.slots);
}

void Layout::Describe(Fields& fields) {
    fields("kind", _kind);
    fields("spacing", _spacing);
    fields("padding", _padding);
    fields("align", _align);
    fields("stretch", _stretch);
    fields("columns", _columns);
    fields("cellSize", _cellSize);
    fields("fitWidth", _fitWidth);
    fields("fitHeight", _fitHeight);
}

} // namespace Engine
