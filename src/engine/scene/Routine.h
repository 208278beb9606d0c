#pragma once

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/base/Ref.h"

namespace Engine {

class RunningRoutine;

/// Work spread over frames. A routine does nothing until `Component::StartRoutine` runs it, or another routine
/// awaits it. Write routines as member or free functions that take their arguments BY VALUE: a coroutine lambda
/// loses its captures, and a reference dangles after the first wait.
///
///     Routine Door::CloseLater(float delay) { co_await WaitForSeconds(delay); Close(); }
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                return self.promise().caller;
            }
        };

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { throw; }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
    ~Routine() {
        if (_frame) _frame.destroy();
    }

    // Awaiting a routine runs it to its end as part of the caller.
    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        _frame.promise().running = caller.promise().running;
        _frame.promise().caller = caller;
        return _frame;
    }
    void await_resume() const {}

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// A started routine: null once it has ended or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    RoutineHandle(std::nullptr_t) {}
    explicit RoutineHandle(RunningRoutine* routine);

    bool IsRunning() const;
    explicit operator bool() const { return IsRunning(); }
    /// Safe on a routine that has ended, and from inside the routine, which then ends at its next wait.
    void Stop() const;

private:
    Ref<RunningRoutine> _routine;
};

// The waits have constructors because g++ 12 miscompiles aggregate temporaries inside co_await.

/// Goes on in the first later frame in which that much game time has passed.
class WaitForSeconds : public std::suspend_always {
public:
    explicit WaitForSeconds(float seconds) : _seconds(seconds) {}

    float Seconds() const { return _seconds; }
    void await_suspend(Routine::Frame frame) const;

private:
    float _seconds;
};

class NextFrame : public WaitForSeconds {
public:
    NextFrame() : WaitForSeconds(0) {}
};

/// Goes on at once if the condition holds, else asks once a frame. Capture only `this`, references and plain
/// values: g++ 12 destroys a lambda's captures twice when it is written inside co_await.
class WaitUntil {
public:
    template <class F>
    explicit WaitUntil(F condition) : _condition(condition) {
        static_assert(std::is_trivially_destructible_v<F>);
    }

    bool await_ready() const { return _condition(); }
    void await_suspend(Routine::Frame frame) const;
    void await_resume() const {}

private:
    std::function<bool()> _condition;
};

} // namespace Engine
