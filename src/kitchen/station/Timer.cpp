/*
 * Raises the start event, waits out the duration in a routine, then raises the two end events in
 * order.
 */
#include "kitchen/station/Timer.h"

#include "core/game/Yielders.h"
#include "engine/assets/Fields.h"

void Timer::Describe(Fields& fields) {
    fields("_duration", _duration);
}

void Timer::StartTimer() {
    OnStartTimer();
    StartRoutine(CountDown());
}

Routine Timer::CountDown() {
    co_await Yielders::WaitForSeconds(_duration);
    OnAfterTimer();
    OnEndedTimer();
}
