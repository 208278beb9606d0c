/*
 * Carries coroutines across frames. A wait finds its RunningRoutine through the promise and
 * records there which coroutine to resume and when; Step later resumes those that are due and then
 * drops those that are over.
 */
#include "engine/scene/RunningRoutine.h"

#include "engine/scene/Time.h"

namespace Engine {

RunningRoutine::RunningRoutine(Component& owner, Routine routine)
    : _owner(&owner), _routine(std::move(routine)), _innermost(_routine._frame) {
    // Must be set before the first resume, because the waits reach this object through it. An
    // awaited routine copies the pointer from its caller.
    _innermost.promise().running = this;
}

void RunningRoutine::Resume() {
    _innermost.resume();
}

void RunningRoutine::Wait(Routine::Frame frame, float seconds, std::function<bool()> condition) {
    // Summed frame times fall a hair short of a round figure; that must not cost a whole frame.
    constexpr double Slack = 1e-6;
    _innermost = frame;
    _waitFrame = Time::FrameCount();
    _wakeTime = Time::PreciseNow() + seconds - Slack;
    _condition = std::move(condition);
}

bool RunningRoutine::IsDue() const {
    // A wait of zero seconds has already passed by the clock, so the frame test is what holds it
    // back to a later frame. The condition is asked last, once both others hold.
    return !IsOver() && Time::FrameCount() > _waitFrame && Time::PreciseNow() >= _wakeTime &&
           (!_condition || _condition());
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RunningRoutine* running = _routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine))).get();
    running->Resume();
    return RoutineHandle(running);
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& routine : _routines)
        if (routine->IsOwnedBy(owner)) routine->Stop();
}

void RoutineScheduler::Step() {
    // The count is taken first: a routine started during this loop has already run to its first
    // wait. Indexing survives the growth of the list.
    for (size_t i = 0, count = _routines.size(); i < count; ++i)
        if (_routines[i]->IsDue()) _routines[i]->Resume();
    std::erase_if(_routines, [](const auto& routine) { return routine->IsOver(); });
}

RoutineHandle::RoutineHandle(RunningRoutine* routine) : _routine(routine) {}

bool RoutineHandle::IsRunning() const {
    return _routine && !_routine->IsOver();
}

void RoutineHandle::Stop() const {
    if (_routine) _routine->Stop();
}

void WaitForSeconds::await_suspend(Routine::Frame frame) const {
    frame.promise().running->Wait(frame, _seconds, nullptr);
}

void WaitUntil::await_suspend(Routine::Frame frame) const {
    frame.promise().running->Wait(frame, 0, _condition);
}

} // namespace Engine
