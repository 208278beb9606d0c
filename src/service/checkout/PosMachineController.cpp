/*
 * Writes the running payment to the till's labels. Callers pass all the amounts at once, and each
 * line is formatted to two decimals or left alone.
 */
#include "service/checkout/PosMachineController.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"

namespace {

void Write(Engine::Label& label, std::string_view prefix, float amount) {
    if (amount >= 0) label.SetText(fmt::format("{}{:.2f}", prefix, amount));
}

} // namespace

void PosMachineController::Describe(Fields& fields) {
    fields.Required("_cashPaymentGroup", _cashPaymentGroup);
    fields.Required("_titleText", _titleText);
    fields.Required("_totalText", _totalText);
    fields.Required("_receivedText", _receivedText);
    fields.Required("_changeText", _changeText);
    fields.Required("_giveText", _giveText);
}

void PosMachineController::UpdateTitle(const std::string& text) {
    _titleText->SetText(text);
}

void PosMachineController::UpdateTotalPrice(bool isCash, float total, float received, float change, float give) {
    // Only the alpha changes for a card; the labels are written all the same.
    _cashPaymentGroup->SetAlpha(isCash ? 1 : 0);
    Write(*_totalText, "Total: $", total);
    Write(*_receivedText, "Received: $", received);
    Write(*_changeText, "Change: $<color=green>", change);
    // Green means that price and change add up to the cash received: 7.25 + 2.75 against 10 is
    // green, 7.25 + 2.50 is red.
    Write(*_giveText, IsSameAmount(total + give, received) ? "Give: $<color=green>" : "Give: $<color=red>", give);
}
