/*
 * Keeps a slider and a text field on the same share of the player's sensitivity range. OnCreate
 * caches the range, which OnEnable needs to turn the stored sensitivity into a share. An edit goes
 * through its control's handler, which brings the other control into line and then calls Save;
 * Save reads the share from the text, so the text must be set before it.
 */
#include "core/ui/settings/SensitivityUI.h"

#include <fmt/format.h>

#include "core/save/PlayerSaveableData.h"
#include "core/save/SaveManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "player/Player.h"
#include "player/PlayerData.h"

void SensitivityUI::OnCreate() {
    const PlayerData* data = Player::Current()->PlayerData();
    _minSensitivity = data->MinSensitivity();
    _maxSensitivity = data->MaxSensitivity();
    _minSensitivityText = fmt::format("{}", _minSensitivity);
}

void SensitivityUI::OnEnable() {
    const float sensitivity = Player::Current()->PlayerSaveableData()->Sensitivity();
    const float share = Engine::InverseLerp(_minSensitivity, _maxSensitivity, sensitivity);
    ShowShare(share);
    _slider->SetValue(share);
}

void SensitivityUI::OnValidateSlider() {
    // If setting a control raises a handler again, the inner call ends here and leaves the flag
    // set for the outer one, which clears it as its last step.
    if (std::exchange(_UpdatingOnScript, true)) return;
    ShowShare(std::clamp(_slider->Value(), _minSliderValue, 1.0f));
    Save();
    _UpdatingOnScript = false;
}

void SensitivityUI::OnValidateInputField() {
    if (std::exchange(_UpdatingOnScript, true)) return;
    if (const auto share = ReadShare()) {
        _slider->SetValue(std::clamp(*share, _minSliderValue, 1.0f));
        // The text is rewritten from the clamped slider, so an entry of 3 becomes 1.00 and, with
        // the default minimum, 0 becomes 0.01.
        ShowShare(_slider->Value());
        Save();
    } else {
        _inputField->SetText(_minSensitivityText);
        _slider->SetValue(_minSliderValue);
    }
    _UpdatingOnScript = false;
}

void SensitivityUI::Save() {
    const auto share = ReadShare();
    if (!share) return;
    // With a range of 1 to 5, a slider at 0.456 shows as 0.46 and is stored as 1 + 4 * 0.46 =
    // 2.84.
    Player::Current()->PlayerSaveableData()->SetSensitivity(Engine::Lerp(_minSensitivity, _maxSensitivity, *share));
    SaveManager::Instance()->SavePlayerSettings();
}

void SensitivityUI::ShowShare(float share) {
    _inputField->SetText(fmt::format("{:.2f}", share));
}

std::optional<float> SensitivityUI::ReadShare() const {
    const auto share = Engine::ParseFloat(Engine::Trim(_inputField->Text()));
    if (!share) Util::SimpleTM::SimpleToastMessage::Show("Only numbers can be entered!");
    return share;
}

void SensitivityUI::Describe(Fields& fields) {
    fields.Required("_inputField", _inputField);
    fields.Required("_slider", _slider);
    fields("_minSliderValue", _minSliderValue);
    fields.Operation("OnValidateSlider", this, &SensitivityUI::OnValidateSlider);
    fields.Operation("OnValidateInputField", this, &SensitivityUI::OnValidateInputField);
}
