/*
 * Shows the platform's notices on a panel and hides it after _duration seconds.
 */
#include "core/ui/hud/SaveNotice.h"

#include "engine/app/Platform.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"

void SaveNotice::Describe(Fields& fields) {
    fields.Required("_panel", _panel);
    fields.Required("_label", _label);
    fields("_duration", _duration);
}

void SaveNotice::OnCreate() {
    Engine::Platform::SetNoticeListener({this, &SaveNotice::Show});
}

void SaveNotice::Show(const std::string& message) {
    _label->SetText(message);
    _panel->SetActive(true);
    // Ends the earlier countdown, which would hide the new message too soon: with notices at 0 s
    // and 10 s, the panel closes at 25 s, not 15 s.
    StopAllRoutines();
    StartRoutine(HideLater());
}

Routine SaveNotice::HideLater() {
    co_await Engine::WaitForSeconds(_duration);
    _panel->SetActive(false);
}
