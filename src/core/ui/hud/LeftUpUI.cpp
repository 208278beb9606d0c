/*
 * Keeps the day and time labels in step with the clock's events and handles the two buttons beside
 * them. Without a clock at creation, the labels change only when the refresh methods are called
 * directly, as UIManager::Load does for the day.
 */
#include "core/ui/hud/LeftUpUI.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "service/day/TimeFlowManager.h"

void LeftUpUI::OnCreate() {
    TimeFlowManager* clock = TimeFlowManager::Instance();
    if (!clock) return;
    clock->OnOpen.Add(this, &LeftUpUI::RefreshDay);
    clock->OnTimeUpdated.Add(this, &LeftUpUI::RefreshTimer);
}

void LeftUpUI::RefreshDay(int day) {
    // Widened before adding 1, so that the largest int cannot overflow; day 0 shows as "Day 01".
    if (_dayText) _dayText->SetText(fmt::format("Day {:02}", int64_t{day} + 1));
}

void LeftUpUI::RefreshTimer(int hour, int minute) {
    // Pads both parts to two digits: 9 and 5 give "09:05".
    if (_timeText) _timeText->SetText(fmt::format("{:02}:{:02}", hour, minute));
}

void LeftUpUI::AddComputerButtonEvent(Action<> action) {
    if (!_computerButton) return;
    _computerButton->OnClick.Clear();
    _computerButton->OnClick.Add(std::move(action));
}

void LeftUpUI::OnButtonEvent(Engine::Button* button) {
    if (button == _settingButton && _setting) _setting->SetShown(true);
}

void LeftUpUI::Describe(Fields& fields) {
    fields("_settingButton", _settingButton);
    fields("_setting", _setting);
    fields("_computerButton", _computerButton);
    fields("_dayText", _dayText);
    fields("_timeText", _timeText);
    fields.Operation("OnButtonEvent", this, &LeftUpUI::OnButtonEvent);
}
