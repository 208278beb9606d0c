#pragma once

#include "core/Types.h"

/// A countdown in game time.
class Timer : public Component {
public:
    Event<> OnStartTimer;
    /// The time is up: these two are raised one after the other.
    Event<> OnAfterTimer;
    Event<> OnEndedTimer;

    void Describe(Fields& fields) override;

    void StartTimer();

private:
    Routine CountDown();

    float _duration = 10;
};
