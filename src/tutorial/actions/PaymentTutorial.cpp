/*
 * Subscribes to the first counter the player docks at and counts its completed orders, even if he
 * docks elsewhere later.
 */
#include "tutorial/actions/PaymentTutorial.h"

#include "engine/assets/Fields.h"
#include "service/checkout/Counter.h"
#include "tutorial/StepTargets.h"

void PaymentTutorial::UpdateHandler() {
    if (_counter || !IsInProgress()) return;
    _counter = dynamic_cast<Counter*>(StepTargets::DockedAt());
    if (_counter) _counter->OnCompleteOrder.Add(this, &PaymentTutorial::CompleteTutorial);
}

void PaymentTutorial::CompleteTutorial() {
    // With _paymentCount at 2, the first order raises count to 1 and the second completes the
    // step.
    if (IsInProgress() && ++count >= _paymentCount) TutorialBase::CompleteTutorial();
}

void PaymentTutorial::CleanUp() {
    if (Counter* counter = std::exchange(_counter, nullptr)) counter->OnCompleteOrder.RemoveAll(this);
    count = 0;
}

void PaymentTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_paymentCount", _paymentCount);
}
