/*
 * Shows the player's money, energy, level and experience. The player's events push single changes
 * into the matching label or bar, while Refresh pulls all four values at once whenever the
 * component is enabled, which covers values set before the first event.
 */
#include "core/ui/hud/RightUpUI.h"

#include <fmt/format.h>

#include "core/game/LevelManager.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "player/Player.h"

void RightUpUI::OnCreate() {
    Player* player = Player::Current();
    if (!player) return;
    player->MoneyEvent.Add(this, &RightUpUI::RefreshMoney);
    player->EnergyEvent.Add(this, &RightUpUI::RefreshEnergy);
    player->LevelEvent.Add(this, &RightUpUI::RefreshLevel);
    player->ExpEvent.Add(this, &RightUpUI::RefreshExp);
}

void RightUpUI::RefreshMoney(float money) {
    // Rounds to two decimals, so 12.5 shows as "$12.50".
    if (_moneyText) _moneyText->SetText(fmt::format("${:.2f}", money));
}

void RightUpUI::RefreshEnergy(int energy) {
    if (_energyText) _energyText->SetText(std::to_string(energy));
}

void RightUpUI::RefreshLevel(int level) {
    if (_levelText) _levelText->SetText(fmt::format("Store Level {0}", int64_t{level} + 1));
}

void RightUpUI::RefreshExp(int exp) {
    const LevelManager* levels = LevelManager::Instance();
    // The cast makes this a float division: 50 of 200 fills the bar to 0.25.
    if (_exp && levels) _exp->SetValue(static_cast<float>(exp) / levels->LevelUpExp());
}

void RightUpUI::Refresh() {
    const Player* player = Player::Current();
    if (!player) return;
    RefreshMoney(player->GetCurrency(CurrencyType::Money));
    // The cast drops the fraction, so 7.9 shows as 7.
    RefreshEnergy(static_cast<int>(player->GetCurrency(CurrencyType::Energy)));
    RefreshLevel(player->GetLevel());
    RefreshExp(player->GetExp());
}

void RightUpUI::Describe(Fields& fields) {
    fields("_levelText", _levelText);
    fields("_exp", _exp);
    fields("_moneyText", _moneyText);
    fields("_energyText", _energyText);
}
