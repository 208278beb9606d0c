#pragma once

#include "engine/ui/Control.h"

namespace Engine {

class Toggle;

/// Lets one of its toggles be on at a time. A tap on that one leaves it on, and is reported again.
class ToggleSet : public Component {
private:
    friend class Toggle;
    std::vector<Ref<Toggle>> _members;
};

/// A switch that a tap flips.
class Toggle : public Control, public ClickHandler {
public:
    Event<bool> OnValueChanged;

    bool IsOn() const { return _isOn; }
    /// Raises `OnValueChanged` if that is a change, after the rest of the group has gone off.
    void SetIsOn(bool isOn);

    void OnPointerClick(const PointerEvent& event) override;
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    bool _isOn = false;
    /// Active while the toggle is on.
    Ref<SceneObject> _mark;
    Ref<ToggleSet> _group;
};

} // namespace Engine
