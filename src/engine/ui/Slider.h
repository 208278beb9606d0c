#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class UiRect;

/// A number between two bounds, set by a finger from left to right; not interactable, it is a bar.
class Slider : public Control, public DragHandler {
public:
    Event<float> OnValueChanged;

    float Value() const { return _value; }
    /// Clamped to the bounds. Raises `OnValueChanged` if that is a change.
    void SetValue(float value);
    void SetValueSilently(float value);
    /// A value that falls outside is moved as by `SetValue`.
    void SetRange(float min, float max);
    /// Where a finger sets that value.
    Vec2 ScreenPointOf(float value) const;

    void OnPointerDown(const PointerEvent& event) override;
    bool WaitsForDragDistance() const override { return false; }
    void OnDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override { SetValueSilently(_value); }
    /// The rectangle that the handle travels across.
    UiNode Track() const;

    float _value = 0;
    float _min = 0;
    float _max = 1;
    bool _wholeNumbers = false;
    /// The fill's right anchor and both of the handle's follow the value.
    Ref<UiRect> _fill, _handle;
};

} // namespace Engine
