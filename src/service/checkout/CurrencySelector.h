#pragma once

#include "core/Types.h"

class Cash;
class CreditCard;
class InteractableObject;

/// A customer's means of payment, of which he holds out one.
class CurrencySelector : public Component {
public:
    void Describe(Fields& fields) override;

    /// The cash or card that is shown, if any.
    InteractableObject* CurrentCurrency() const { return _currentCurrency; }
    void ActiveCash(float amount);
    void ActiveCard();
    void InActive();
    void SetOutline(bool enabled);

private:
    std::vector<Ref<Cash>> _cashes;
    std::vector<Ref<CreditCard>> _cards;
    Ref<InteractableObject> _currentCurrency;
};
