#pragma once

#include "core/Types.h"
#include "engine/ui/Button.h"

/// Relays the fingers that go down and up on a UI element.
class Events : public Component, public Engine::PressHandler {
public:
    Event<> PointerDownHandler, PointerUpHandler;

    /// These make the action the event's only handler.
    void SetPointerDownListener(Action<> action);
    void SetPointerUpListener(Action<> action);

    void OnPointerDown(const Engine::PointerEvent&) override { PointerDownHandler(); }
    void OnPointerUp(const Engine::PointerEvent&) override { PointerUpHandler(); }
};

/// The same on a button, for presses that are held.
class ButtonEvents : public Events {
public:
    Engine::Button* Button() const { return _button; }

    void Describe(Fields& fields) override;

private:
    Ref<Engine::Button> _button;
};
