/*
 * Handles the checkout's keys in two layouts, of which at most one is shown. The cash keys pass
 * each tap straight on to the stored callbacks, while the card keys build up a text that is handed
 * over as a number on confirmation. The input limits are read from the dot and decimal counters
 * rather than from the text, so text and counters have to change together.
 */
#include "service/checkout/Calculator.h"

#include "core/sound/SoundManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/input/Haptics.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"

using Util::SimpleTM::SimpleToastMessage;

namespace {

void KeyFeedback(int clip) {
    Engine::Haptics::Tap();
    SoundManager::Instance()->PlayFX(SoundId::Calculator_Button, clip);
}

} // namespace

void Calculator::Describe(Fields& fields) {
    fields.Required("_cardInput", _cardInput);
    fields.Required("_cashGroup", _cashGroup);
    fields.Required("_cardGroup", _cardGroup);
    fields("_maxNumberCount", _maxNumberCount);
    fields.Operation("GiveChange", this, &Calculator::GiveChange);
    fields.Operation("ResetCashes", this, &Calculator::ResetCashes);
    fields.Operation("ConfirmCash", this, &Calculator::ConfirmCash);
    fields.Operation("NumberInput", this, &Calculator::NumberInput);
    fields.Operation("DotInputCard", this, &Calculator::DotInputCard);
    fields.Operation("BackInputCard", this, &Calculator::BackInputCard);
    fields.Operation("ConfirmCard", this, &Calculator::ConfirmCard);
}

// The stored callbacks stay in place until the next call that enables their layout replaces them.
void Calculator::Init() {
    ShowLayouts(false, false);
    SetCardInput("");
    _dotCount = _numberCountAfterDot = 0;
}

void Calculator::ShowLayouts(bool cash, bool card) {
    _cashGroup->SetShown(cash);
    _cardGroup->SetShown(card);
}

bool Calculator::IsCashShown() const {
    // The group itself records whether it is open; no separate flag has to be kept in step.
    return _cashGroup->TakesTouches();
}

bool Calculator::IsCardShown() const {
    return _cardGroup->TakesTouches();
}

void Calculator::EnableCashLayout(Action<> confirm, Action<> reset, Action<float> giveChange) {
    OnConfirmCash = std::move(confirm);
    OnResetCash = std::move(reset);
    OnGiveChangeCash = std::move(giveChange);
    ShowLayouts(true, false);
}

void Calculator::EnableCreditCardLayout(Action<float> confirmCard) {
    OnConfirmCard = std::move(confirmCard);
    ShowLayouts(false, true);
}

void Calculator::GiveChange(float cents) {
    Engine::Haptics::Tap();
    OnGiveChangeCash(cents);
}

void Calculator::ResetCashes() {
    Engine::Haptics::Tap();
    OnResetCash();
}

void Calculator::ConfirmCash() {
    Engine::Haptics::Tap();
    OnConfirmCash();
}

// Keeps the text and its label equal. The dot and decimal counters are left to the caller.
void Calculator::SetCardInput(std::string text) {
    _sb = std::move(text);
    _cardInput->SetText(_sb);
}

void Calculator::NumberInput(int digit) {
    KeyFeedback(digit % 2);
    if (_numberCountAfterDot >= 2) return SimpleToastMessage::Show("<color=red>You can only enter up to cents!!");
    // The length limit holds only until a dot is typed: with a limit of 7, "1234567" refuses an
    // eighth digit but still takes ".99".
    if (_dotCount == 0 && std::ssize(_sb) >= _maxNumberCount)
        return SimpleToastMessage::Show("<color=red>Too much entered!!");
    if (_dotCount > 0) ++_numberCountAfterDot;
    SetCardInput(_sb + std::to_string(digit));
}

void Calculator::DotInputCard() {
    KeyFeedback(0);
    if (_dotCount > 0) return SimpleToastMessage::Show("<color=red>Already put dot!!");
    _dotCount = 1;
    SetCardInput(_sb + '.');
}

void Calculator::BackInputCard() {
    KeyFeedback(1);
    if (_sb.empty()) return;
    // Each deletion undoes what its key counted. From "12.3" the first one lowers the decimals to
    // 0, the second clears the dot, and the third touches no counter.
    if (_sb.back() == '.')
        _dotCount = 0;
    else if (_dotCount > 0)
        --_numberCountAfterDot;
    SetCardInput(_sb.substr(0, _sb.size() - 1));
}

void Calculator::ConfirmCard() {
    Engine::Haptics::Tap();
    SoundManager::Instance()->PlayFX(SoundId::Card_Confirm_Button);
    // Text that gives no number leaves the callback uncalled and the input as it was.
    if (const auto amount = Engine::ParseFloat(_sb)) OnConfirmCard(*amount);
}
