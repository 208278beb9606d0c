#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class UiRect;

/// A stick that one finger, or the W, A, S and D keys, deflect from the middle of its rectangle.
class Joystick : public Control, public DragHandler {
public:
    /// No longer than 1; zero while it is hidden.
    Vec2 Direction() const;
    /// Back to the middle until the finger moves or the keys change.
    void ResetInput();
    /// Where a finger gives that direction.
    Vec2 ScreenPointOf(Vec2 direction) const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    bool WaitsForDragDistance() const override { return false; }
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void Update() override;

    Ref<UiRect> _handle;
    /// How far the handle goes, in canvas units.
    float _travel = 60;
    float _deadZone = 0.05f;

    std::optional<int> _finger;
    Vec2 _deflection;
    Vec2 _ignoredKeys;
};

} // namespace Engine
