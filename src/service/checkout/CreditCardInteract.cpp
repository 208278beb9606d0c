/*
 * Stores the confirm callback and hands the calculator a copy whenever the card's layout opens.
 */
#include "service/checkout/CreditCardInteract.h"

#include "service/checkout/Calculator.h"

void CreditCardInteract::RegisterCardAction(Action<float> confirmCard, Action<> firstTap) {
    OnConfirmCard = std::move(confirmCard);
    OnClickAction = std::move(firstTap);
}

void CreditCardInteract::OpenLayout(Calculator& calculator) {
    calculator.EnableCreditCardLayout(OnConfirmCard);
}
