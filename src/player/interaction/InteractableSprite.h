#pragma once

#include "core/Types.h"
#include "player/interaction/IInteractable.h"

/// A flat button in the world, such as an entry of the menu board. Its object's name shows in the tap hint.
class InteractableSprite : public Component, public IInteractable {
public:
    Event<> DownEvent;
    Event<bool> FocusEvent;

    void Describe(Fields& fields) override;

    bool IsEnabled() const override { return _isEnabled; }
    void SetIsEnabled(bool isEnabled) override { _isEnabled = isEnabled; }
    void Disable() override;
    void Enable() override;
    void Interact() override {}
    void OnPointerDown() override;
    void OnPointerUp() override {}

private:
    bool _isEnabled = false;
};
