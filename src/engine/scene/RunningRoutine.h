#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Routine.h"

namespace Engine {

class Component;

/// A started routine and what it is waiting for.
class RunningRoutine : public Tracked {
public:
    RunningRoutine(Component& owner, Routine routine);

    void Resume();
    void Wait(Routine::Frame frame, float seconds, std::function<bool()> condition);
    void Stop() { _stopped = true; }

    bool IsOver() const { return _stopped || _routine._frame.done(); }
    bool IsDue() const;
    bool IsOwnedBy(const Component& owner) const { return _owner == &owner; }

private:
    const Component* _owner;
    Routine _routine;
    Routine::Frame _innermost;
    int64_t _waitFrame = 0;
    double _wakeTime = 0;
    std::function<bool()> _condition;
    bool _stopped = false;
};

/// Resumes routines in the order they were started. Stopping only marks one, as it may be the one that is running.
class RoutineScheduler {
public:
    RoutineHandle Start(Component& owner, Routine routine);
    void StopAll(const Component& owner);
    void Step();

private:
    std::vector<std::unique_ptr<RunningRoutine>> _routines;
};

} // namespace Engine
