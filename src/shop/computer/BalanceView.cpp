/*
 * Shows the player's money as dollars with two decimals, so 12.5 reads "$12.50", and follows
 * MoneyEvent from its start.
 */
#include "shop/computer/BalanceView.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "player/Player.h"

namespace Game::Computer {

void BalanceView::OnStart() {
    Player* player = Player::Current();
    player->MoneyEvent.Add(this, &BalanceView::Refresh);
    // Fills the label at once instead of waiting for the first event.
    Refresh(player->GetCurrency(CurrencyType::Money));
}

void BalanceView::Refresh(float money) {
    SetText(_moneyText, fmt::format("${:.2f}", money));
}

void BalanceView::Describe(Fields& fields) {
    fields("_moneyText", _moneyText);
}

} // namespace Game::Computer
