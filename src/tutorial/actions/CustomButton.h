#pragma once

#include "core/Types.h"
#include "engine/ui/Pointer.h"

/// Counts the clicks on a UI element, whatever else listens to them.
class CustomButton : public Component, public Engine::PressHandler {
public:
    int ClickCount() const { return _clickCount; }
    bool IsPressed() const { return _isPressed; }
    void InitCount() { _clickCount = 0; }

    void OnPointerDown(const Engine::PointerEvent&) override { _isPressed = true; }
    void OnPointerUp(const Engine::PointerEvent& event) override;

private:
    int _clickCount = 0;
    bool _isPressed = false;
};
