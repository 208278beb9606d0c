#pragma once

#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Component.h"

namespace Engine {

class UiBrush;
class UiPart;

/// A flat placement: where a rectangle's bottom left corner and its two unit steps land.
struct UiFrame {
    Vec2 origin;
    Vec2 right{1, 0};
    Vec2 up{0, 1};

    Vec2 Apply(Vec2 point) const { return origin + right * point.x + up * point.y; }
    /// Far outside everything when the frame is squashed flat.
    Vec2 Undo(Vec2 point) const;
    /// The upright box round a rectangle of this frame.
    Rect Around(const Rect& local) const;
};

/// One object of a canvas as it is laid out right now, with all that it inherits. Places are in pixels on a screen
/// canvas and in canvas units on a world canvas.
struct UiNode {
    SceneObject* object = nullptr;
    UiFrame frame;
    /// In canvas units.
    Vec2 size;
    std::optional<Rect> clip;
    Color tint;
    /// Moves the picture but not the touchable area, as for a pressed button.
    Vec2 nudge;
    bool takesTouches = true;
    bool interactable = true;
    /// A part of this very object stops fingers.
    bool isSolid = false;
    /// The part that places this object's children, if one does.
    const UiPart* arranger = nullptr;

    Rect Box() const { return frame.Around({{}, size}); }
    /// The part of the box that no scroll view cuts off.
    Rect ShownBox() const { return clip ? Box().Intersection(*clip) : Box(); }
    bool Contains(Vec2 point) const;
    bool IsInvisible() const { return tint.a <= 0; }
};

/// Base of the components that take part in laying out and painting a canvas. Nothing is kept between layouts, so
/// nothing can go stale: a canvas is laid out when someone looks at it or touches it, and costs nothing otherwise.
class UiPart : public Component {
public:
    /// Changes the size that the anchors give the object, to suit its content.
    virtual void Fit(Vec2& /*size*/) const {}
    /// Changes what the object and everything below it inherit.
    virtual void Adjust(UiNode&) const {}
    /// For an arranger: a place for each child by its index, or none for a child that places itself.
    virtual std::vector<std::optional<Rect>> Slots(Vec2 /*size*/) const { return {}; }
    /// Paints into the rectangle from zero to the node's size.
    virtual void Paint(UiBrush&, const UiNode&) const {}
};

/// A place in a rectangle as fractions from its bottom left. In data a pair of numbers, or "center", "top", "bottom",
/// "left", "right", "top-left", "top-right", "bottom-left" or "bottom-right".
struct UiAlign {
    Vec2 at{0.5f};
};

/// Distances from a rectangle's sides. In data one number, [across, down] or [left, bottom, right, top].
struct UiMargin {
    Vec2 low, high;

    Vec2 Total() const { return low + high; }
};

class Value;
void Read(const Value& value, UiAlign& result);
void Read(const Value& value, UiMargin& result);

} // namespace Engine
