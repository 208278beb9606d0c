#pragma once

#include "core/Types.h"

namespace Engine {
class Button;
class Label;
class UiGroup;
} // namespace Engine

/// The HUD's top left: the day, the clock, and the settings and computer buttons.
class LeftUpUI : public Component {
public:
    /// Days count from 0 and are shown from 1.
    void RefreshDay(int day);
    void RefreshTimer(int hour, int minute);
    /// Makes the action the computer button's only listener.
    void AddComputerButtonEvent(Action<> action);
    void OnButtonEvent(Engine::Button* button);

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    Ref<Engine::Button> _settingButton;
    Ref<Engine::UiGroup> _setting;
    Ref<Engine::Button> _computerButton;
    Ref<Engine::Label> _dayText, _timeText;
};
