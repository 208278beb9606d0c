/*
 * Stores the callbacks of one payment and hands the calculator copies when the layout opens, so
 * the same prop can open it again.
 */
#include "service/checkout/CashInteract.h"

#include "service/checkout/Calculator.h"

void CashInteract::RegisterCashActions(Action<> confirm, Action<> reset, Action<float> giveChange, Action<> firstTap) {
    OnConfirmCash = std::move(confirm);
    OnResetCash = std::move(reset);
    OnGiveChangeCash = std::move(giveChange);
    OnClickAction = std::move(firstTap);
}

void CashInteract::OpenLayout(Calculator& calculator) {
    calculator.EnableCashLayout(OnConfirmCash, OnResetCash, OnGiveChangeCash);
}
