/*
 * Fills the end-of-day screen and passes on its confirm button. SummaryManager hands over its
 * confirm handler through Init once, then calls Open with the day's figures whenever the summary
 * is due. The day number and the balance are not passed in but read from the game.
 */
#include "service/day/SummaryView.h"

#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "core/sound/SoundManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "player/Player.h"

namespace {

/// Green with a plus for money that came in, red with a minus for money that went out.
std::string Signed(float amount) {
    // The sign comes from the prefix alone, hence the absolute value below: -12.5 becomes a red
    // -$12.50, and zero is white without a sign.
    const char* prefix = amount > 0 ? "<#00FF00>+" : amount < 0 ? "<#FF2E4C>-" : "<#FFFFFF>";
    return fmt::format("{}${:.2f}", prefix, std::abs(amount));
}

void Write(Engine::Label* label, const std::string& text) {
    if (label) label->SetText(text);
}

} // namespace

void SummaryView::Describe(Fields& fields) {
    fields("_dayText", _dayText);
    fields("_customerText", _customerText);
    fields("_sellFoodText", _sellFoodText);
    fields("_spendingText", _spendingText);
    fields("_revenueText", _revenueText);
    fields("_taxText", _taxText);
    fields("_balanceText", _balanceText);
    fields("_confirm", _confirm);
    fields.Operation("OnButtonDown", this, &SummaryView::OnButtonDown);
}

void SummaryView::Open(int customers, int foodsSold, float spending, float revenue, float tax) {
    Object()->SetActive(true);
    Refresh(customers, foodsSold, spending, revenue, tax);
    SoundManager::Instance()->PlayFX(SoundId::DayEnd);
}

void SummaryView::Close() {
    Object()->SetActive(false);
}

void SummaryView::Refresh(int customers, int foodsSold, float spending, float revenue, float tax) {
    GameManager& game = *GameManager::Instance();
    // The day is an index from zero, so 2 reads as Day 03.
    Write(_dayText, fmt::format("Day {:02}", game.GetDay() + 1));
    Write(_customerText, std::to_string(customers));
    Write(_sellFoodText, std::to_string(foodsSold));
    // A negative total is shown as zero; otherwise the minus turns it red.
    Write(_spendingText, Signed(-std::max(spending, 0.0f)));
    Write(_revenueText, Signed(revenue));
    // The tax comes in as a positive amount and is turned into money going out.
    Write(_taxText, Signed(-std::abs(tax)));
    Write(_balanceText, fmt::format("${:.2f}", game.Player()->GetCurrency(CurrencyType::Money)));
}

void SummaryView::OnButtonDown(Engine::Button* button) {
    if (button == _confirm) _confirmAction();
}
