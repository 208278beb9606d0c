/*
 * Steps the game one fixed frame at a time and queues finger events for it. Waits, taps and drags
 * all pass time through Frame, which checks the deadline, times the step and watches the
 * invariants, so a deadline set by For can cut any of them short. Touch keeps a record of the
 * fingers that are down, and LiftAll and FreeFinger rely on it.
 */
#include "playtest/Pilot.h"

#include <fmt/core.h>

#include "engine/render/Display.h"
#include "engine/scene/Time.h"

using namespace Engine;

namespace Playtest {

Pilot::Pilot(const Options& options, int framesPerSecond)
    : _application(options), _frameTime(1.0f / static_cast<float>(framesPerSecond)) {
    Frame();
}

void Pilot::Frame(int count) {
    for (int i = 0; i < count; ++i) {
        // The half frame absorbs rounding in the clock. At 60 frames a second, For(1) lets 60
        // frames run and throws in place of the 61st.
        if (Time::PreciseNow() + _frameTime / 2 >= _deadline) throw TimeUp();
        double stepMs = Timings::Measure([this] { _application.Step(_frameTime); });
        _stepTimes.Add(stepMs);
        _invariants.Watch();
        if (afterFrame) afterFrame(stepMs);
    }
}

void Pilot::Wait(float seconds) {
    // Rounds up to whole frames, but the 0.01 keeps a rounding error from adding one: 0.05 s at 60
    // frames a second is 3 frames even if the division gives 3.0000001. Zero seconds runs no
    // frame.
    Frame(static_cast<int>(std::ceil(seconds / _frameTime - 0.01f)));
}

bool Pilot::Await(const std::function<bool()>& condition, float limit) {
    // The condition is tested before the clock, so one that already holds costs no frame, and one
    // that comes true on the last frame still counts.
    for (double end = Time::PreciseNow() + limit; !condition(); Frame())
        if (Time::PreciseNow() >= end) return false;
    return true;
}

void Pilot::WaitUntil(const std::function<bool()>& condition, float limit, std::string_view what) {
    if (!Await(condition, limit)) throw Stuck(fmt::format("waited {} s in vain for {}", limit, what));
}

void Pilot::For(float seconds, const std::function<void()>& activity) {
    // The smaller of the two deadlines holds, so a For inside another cannot outlast it.
    double outer = std::exchange(_deadline, std::min(_deadline, Time::PreciseNow() + seconds));
    auto finish = [&] {
        // Must come before LiftAll, whose frames would otherwise run into the expired deadline and
        // throw TimeUp again.
        _deadline = outer;
        LiftAll();
    };
    try {
        activity();
    } catch (const TimeUp&) {
    } catch (...) {
        finish();
        throw;
    }
    finish();
}

void Pilot::Touch(int finger, FingerAction action, Vec2 point) {
    // Keeps the finger's latest point, so that LiftAll can lift it where it is.
    if (action == FingerAction::Down || action == FingerAction::Move)
        _fingersDown[finger] = point;
    else
        _fingersDown.Remove(finger);
    Input::Queue(finger, action, point);
}

// The newest first and a frame apart: only the first finger on the screen can tap the world, and the others must
// not take its place as they go.
void Pilot::LiftAll() {
    while (!_fingersDown.IsEmpty()) {
        auto [finger, point] = *std::prev(_fingersDown.end());
        Touch(finger, FingerAction::Up, point);
        Frame();
    }
    // A finger that had only just gone down lifts a frame later, and its tap would surprise whoever plays next.
    while (!std::ranges::all_of(Input::Touches(), &Engine::Touch::IsOver)) Frame();
}

// The lowest number not in use: with 0 and 2 down it is 1.
int Pilot::FreeFinger() const {
    int finger = 0;
    while (IsDown(finger)) ++finger;
    return finger;
}

void Pilot::TapAt(Vec2 point, float seconds) {
    int finger = FreeFinger();
    Touch(finger, FingerAction::Down, point);
    // At least one frame must pass between down and up, even for a tap of zero seconds.
    Wait(std::max(seconds, _frameTime));
    Touch(finger, FingerAction::Up, point);
    Frame(2);
}

void Pilot::Drag(Vec2 from, Vec2 to, float seconds) {
    constexpr float Rest = 0.2f;
    int finger = FreeFinger();
    Touch(finger, FingerAction::Down, from);
    Frame();
    // The time is added before the move, so the first move already leaves `from`. With zero
    // seconds there are no moves, and the finger lifts at `to`.
    for (float moved = 0; moved < seconds; Frame()) {
        moved += _frameTime;
        Touch(finger, FingerAction::Move, Lerp(from, to, moved / seconds));
    }
    Wait(Rest);
    Touch(finger, FingerAction::Up, to);
    Frame(2);
}

void Pilot::Shot(const std::string& pngFile) {
    _application.Display().Capture().SavePng(pngFile);
}

} // namespace Playtest
