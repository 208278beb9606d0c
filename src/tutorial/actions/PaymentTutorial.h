#pragma once

#include "tutorial/TutorialBase.h"

class Counter;

/// Waits for a number of checkouts at the first counter that the player docks at.
class PaymentTutorial : public TutorialBase {
public:
    void Init() override { isUpdate = true; }
    void UpdateHandler() override;
    /// Each call counts; the last one that is wanted completes the step.
    void CompleteTutorial() override;
    void Describe(Fields& fields) override;

private:
    void CleanUp() override;

    int _paymentCount = 2;
    Ref<Counter> _counter;
    int count = 0;
};
