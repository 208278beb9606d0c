#pragma once

#include "service/checkout/PaymentInteract.h"

/// Opens the calculator's coins and bills.
class CashInteract : public PaymentInteract {
public:
    /// `giveChange` gets cents.
    void RegisterCashActions(Action<> confirm, Action<> reset, Action<float> giveChange, Action<> firstTap);

private:
    void OpenLayout(Calculator& calculator) override;

    Action<> OnConfirmCash, OnResetCash;
    Action<float> OnGiveChangeCash;
};
