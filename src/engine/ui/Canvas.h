#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Roster.h"
#include "engine/ui/UiPart.h"

namespace Engine {

/// Screen: covers the safe area, wherever its object hangs. World: a picture at its object's pose, read from local
/// -z, which takes no touches. Parent: stays in place on the canvas above it, but is sorted on its own.
ENGINE_ENUM(CanvasSpace, Screen, World, Parent);

/// The root of a tree of rectangles. Screen canvases are painted in ascending sorting order, equals in the order
/// they were created; within one, parents before children and children in order.
class Canvas final : public UiPart {
public:
    CanvasSpace Space() const { return _space; }
    void SetSpace(CanvasSpace space) { _space = space; }
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    /// A screen canvas is scaled so that it measures at least this many units each way.
    Vec2 ReferenceSize() const { return _referenceSize; }
    /// Pixels to a unit on a screen canvas.
    float ScaleFactor() const;
    /// In units.
    Vec2 Size() const;
    /// From a world canvas's units to the world.
    Mat4 WorldMatrix() const;
    /// A world canvas shows only to an eye on its front.
    bool Faces(Vec3 eye) const;

    /// The running canvases in the world, or those on the screen from back to front.
    static std::vector<Canvas*> Running(bool inWorld);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { _roster.Join(this); }

    CanvasSpace _space = CanvasSpace::Screen;
    int _sortingOrder = 0;
    Vec2 _referenceSize{1280, 720};
    float _unitsPerMetre = 1000;
    Roster<Canvas> _roster;
};

} // namespace Engine
