/*
 * Shows one cash or card prop and remembers it as the current payment. Neither way of showing one
 * hides an earlier prop, so `InActive` has to run between two payments.
 */
#include "service/checkout/CurrencySelector.h"

#include "engine/assets/Fields.h"
#include "engine/math/AnyOf.h"
#include "service/checkout/Cash.h"
#include "service/checkout/CreditCard.h"

void CurrencySelector::Describe(Fields& fields) {
    fields("_cashes", _cashes);
    fields("_cards", _cards);
}

void CurrencySelector::ActiveCash(float amount) {
    _currentCurrency = nullptr;
    // Only the first dollar prop is used. Its amount is set before it is shown, because
    // `Cash::Active` picks the bundle from it.
    const auto found = std::ranges::find(_cashes, MoneyType::DOLLAR, &Cash::Type);
    if (found == _cashes.end()) return;
    (*found)->SetCashAmount(amount);
    (*found)->Active();
    _currentCurrency = *found;
}

void CurrencySelector::ActiveCard() {
    _currentCurrency = nullptr;
    if (!_cards.empty()) _currentCurrency = Engine::Random::AnyOf(_cards);
    if (_currentCurrency) _currentCurrency->Object()->SetActive(true);
}

void CurrencySelector::InActive() {
    _currentCurrency = nullptr;
    for (Cash* cash : _cashes) cash->InActive();
    for (CreditCard* card : _cards)
        if (card) card->Object()->SetActive(false);
}

void CurrencySelector::SetOutline(bool enabled) {
    if (_currentCurrency) _currentCurrency->SetOutline(enabled);
}
