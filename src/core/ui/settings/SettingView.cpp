/*
 * Runs the settings window, where a row flips one option and shows its state by swapping two
 * images. A press comes in through OnButtonEvent, is matched against the close and escape buttons
 * and then the rows, and changes the option before RefreshRow reads it back. Close locks the
 * handler as it hides the window, and OnEnable unlocks it again.
 */
#include "core/ui/settings/SettingView.h"

#include "core/game/GameManager.h"
#include "core/save/UserOptions.h"
#include "engine/app/Platform.h"
#include "engine/assets/Fields.h"
#include "engine/input/Haptics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Statics {
namespace {

struct Option {
    bool (*isOn)();
    void (*set)(bool);
};

// Indexed by row, so the rows in the data must follow the same order: the third one switches
// haptics.
constexpr auto OPTIONS = [] {
    std::array<Option, 3> byRow{};
    byRow[SettingView::INDEX_BGM] = {UserOptions::EnableBGM, UserOptions::SetEnableBGM};
    byRow[SettingView::INDEX_SFX] = {UserOptions::EnableSFX, UserOptions::SetEnableSFX};
    byRow[SettingView::INDEX_HAPTIC] = {UserOptions::EnableHaptic, UserOptions::SetEnableHaptic};
    return byRow;
}();

} // namespace

void SettingView_Base::Setting::Describe(Fields& fields) {
    fields.Required("BTN_Self", BTN_Self);
    fields.Required("IMG_On", IMG_On);
    fields.Required("IMG_Off", IMG_Off);
}

void SettingView_Base::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields("LIST_CLS_Setting", LIST_CLS_Setting);
    fields("BTN_Close", BTN_Close);
    fields("BTN_Escape", BTN_Escape);
    fields("TXT_Version", TXT_Version);
}

void SettingView::OnStart() {
    for (int row = 0; row < RowCount(); ++row) RefreshRow(row);
    if (TXT_Version) TXT_Version->SetText("version " + Engine::Platform::Version());
}

void SettingView::OnButtonEvent(Engine::Button* button) {
    // Presses that still arrive after Close has hidden the window are dropped, so one opening
    // cannot send the player off twice.
    if (_lockedButtons) return;
    if (button == BTN_Close) {
        Close();
        Engine::Haptics::Tap();
    } else if (button == BTN_Escape) {
        Close();
        GameManager::Instance()->EscapePlayer();
    }
    for (int row = 0; row < RowCount(); ++row) {
        if (button != LIST_CLS_Setting[row].BTN_Self) continue;
        OPTIONS[row].set(!OPTIONS[row].isOn());
        RefreshRow(row);
    }
}

int SettingView::RowCount() const {
    // Five rows in the data give 3 and two give 2, so neither the list nor the option table is
    // read past its end.
    return static_cast<int>(std::min(LIST_CLS_Setting.size(), OPTIONS.size()));
}

void SettingView::RefreshRow(int index) {
    const bool isOn = OPTIONS[index].isOn();
    LIST_CLS_Setting[index].IMG_On->SetActive(isOn);
    LIST_CLS_Setting[index].IMG_Off->SetActive(!isOn);
    Engine::Haptics::Tap();
}

void SettingView::Close() {
    _lockedButtons = true;
    Object()->SetActive(false);
}

} // namespace Statics
