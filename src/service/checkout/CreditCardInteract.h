#pragma once

#include "service/checkout/PaymentInteract.h"

/// Opens the calculator's digits.
class CreditCardInteract : public PaymentInteract {
public:
    /// `confirmCard` gets dollars.
    void RegisterCardAction(Action<float> confirmCard, Action<> firstTap);

private:
    void OpenLayout(Calculator& calculator) override;

    Action<float> OnConfirmCard;
};
