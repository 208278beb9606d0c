#pragma once

#include "player/interaction/TriggerInteract.h"

class Calculator;

/// The tap on a customer's cash or card, which opens the calculator. It works for as long as the prop is shown.
class PaymentInteract : public TriggerInteract {
protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnClick() override;

    virtual void OpenLayout(Calculator& calculator) = 0;

    /// Runs at the next tap only.
    Action<> OnClickAction;
};
