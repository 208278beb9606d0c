#pragma once

#include "core/save/PlayerSaveableData.h"
#include "service/checkout/PaymentProp.h"

/// The notes in a customer's hand: the more he pays, the thicker the bundle.
class Cash : public PaymentProp {
public:
    void Describe(Fields& fields) override;

    MoneyType Type() const { return _type; }
    /// In dollars.
    float CashAmount() const { return _cashAmount; }
    void SetCashAmount(float amount) { _cashAmount = std::max(amount, 0.0f); }

    void Active();
    void InActive();

private:
    MoneyType _type = MoneyType::DOLLAR;
    /// Below 5 dollars, and from 5, 10, 20 and 50.
    std::vector<Ref<SceneObject>> _cashObjects;
    float _cashAmount = 0;
};
