/*
 * Ties the player's docking to the counter: entering registers the counter's trigger, and arriving
 * outlines the front customer's payment. Leaving removes the trigger and hides the refusal
 * buttons.
 */
#include "service/checkout/CounterInteract.h"

#include "service/checkout/CheckoutHud.h"
#include "service/checkout/Counter.h"

void CounterInteract::OnCreate() {
    EnterableInteract::OnCreate();
    _counter = Get<Counter>();
}

void CounterInteract::OnEnable() {
    EnterableInteract::OnEnable();
    OnReached.Add(this, &CounterInteract::OutlinePayment);
}

void CounterInteract::OnDisable() {
    EnterableInteract::OnDisable();
    OnReached.Remove(this, &CounterInteract::OutlinePayment);
}

void CounterInteract::OutlinePayment() {
    _counter->EnableFirstCustomerCurrency(true);
}

void CounterInteract::Enter() {
    EnterableInteract::Enter();
    // The base class may not have let the player in, so the trigger is registered only after
    // checking.
    if (IsEntered()) _counter->RegisterTrigger();
}

void CounterInteract::Leave() {
    EnterableInteract::Leave();
    _counter->RemoveTrigger();
    CheckoutHud::HideRefusalButtons();
    _counter->EnableFirstCustomerCurrency(false);
}
