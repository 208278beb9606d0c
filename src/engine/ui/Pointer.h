#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Math.h"

namespace Engine {

class SceneObject;

/// One finger from going down to lifting. It stays at one address and is kept up to date for that long.
struct PointerEvent {
    int finger = 0;
    /// Pixels from the bottom left.
    Vec2 position;
    Vec2 pressPosition;
    /// The move since the last frame.
    Vec2 delta;
    /// What the finger went down on: an element, or the object of a collider.
    Ref<SceneObject> target;
    /// The press ends without a lift: its control was hidden, a drag took the finger, or the system did.
    bool canceled = false;
};

// A component that implements one of these hears of fingers on its object, and on objects below it that have no
// such component of their own. All such components of one object hear the same.

class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every down, wherever the finger is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickHandler {
public:
    virtual ~ClickHandler() = default;
    /// The finger went down and lifted on this object.
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

class DragHandler {
public:
    virtual ~DragHandler() = default;
    /// False for a control that follows the finger's very first move.
    virtual bool WaitsForDragDistance() const { return true; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    /// In each frame in which the finger moved.
    virtual void OnDrag(const PointerEvent&) {}
    /// Follows every beginning.
    virtual void OnEndDrag(const PointerEvent&) {}
};

} // namespace Engine
