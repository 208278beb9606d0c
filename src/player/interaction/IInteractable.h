#pragma once

/// What the focus ray and the tap detector need of a thing in the world.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    /// True while it holds the focus. Taps reach it only then.
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool isEnabled) = 0;

    /// A touch began over it.
    virtual void OnPointerDown() = 0;
    /// That touch ended over it: a tap.
    virtual void OnPointerUp() = 0;
    /// It lost the focus.
    virtual void Disable() = 0;
    /// It gained the focus.
    virtual void Enable() = 0;
    /// Use it, or pick it up.
    virtual void Interact() = 0;
};
