#pragma once

#include "engine/base/Enum.h"
#include "engine/ui/UiPart.h"

namespace Engine {

ENGINE_ENUM(LayoutKind, Row, Column, Grid);

/// Places the active children in order: left to right, top to bottom, or in rows of a grid. Each keeps its own size,
/// unless it is stretched or the grid has a cell size. The layout's own rectangle can follow the content.
class Layout : public UiPart {
public:
    void Fit(Vec2& size) const override;
    void Adjust(UiNode& node) const override { node.arranger = this; }
    std::vector<std::optional<Rect>> Slots(Vec2 size) const override;
    void Describe(Fields& fields) override;

private:
    /// Places that count right and down from the content's top left corner.
    struct Content {
        std::vector<std::optional<Rect>> slots;
        Vec2 size;
    };

    Content Arrange(Vec2 room) const;
    Vec2 SizeOf(const SceneObject& child, Vec2 room) const;
    void FillLine(Content& content) const;
    void FillGrid(Content& content, Vec2 room) const;

    LayoutKind _kind = LayoutKind::Row;
    Vec2 _spacing;
    UiMargin _padding;
    UiAlign _align{{0, 1}};
    /// Children span the layout's height in a row, its width in a column.
    bool _stretch = false;
    /// With 0, as many as fit.
    int _columns = 0;
    std::optional<Vec2> _cellSize;
    bool _fitWidth = false;
    bool _fitHeight = false;
};

} // namespace Engine
