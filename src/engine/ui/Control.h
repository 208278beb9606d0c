#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/UiPart.h"

namespace Engine {

/// Base of what the player operates. Its whole rectangle stops fingers; it and all below it look pressed while a
/// finger is on it, and faded while it is not interactable.
class Control : public UiPart, public PressHandler {
public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool interactable) { _interactable = interactable; }
    /// Interactable, and so is every group above it.
    bool IsUsable() const;
    bool IsPressed() const { return _fingers > 0; }

    void OnPointerDown(const PointerEvent&) override { ++_fingers; }
    void OnPointerUp(const PointerEvent&) override { --_fingers; }
    void Adjust(UiNode& node) const override;
    void Describe(Fields& fields) override;

private:
    bool _interactable = true;
    int _fingers = 0;
    Color _pressedTint{0.86f, 0.86f, 0.86f, 1};
    /// How far the picture sinks under a finger.
    float _pressDepth = 0;
    Color _disabledTint{0.8f, 0.8f, 0.8f, 0.55f};
};

} // namespace Engine
