#pragma once

#include <functional>
#include <optional>

#include "engine/app/Application.h"
#include "engine/base/OrderedMap.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "playtest/Stuck.h"
#include "playtest/Timings.h"
#include "playtest/invariants/Invariants.h"

namespace Playtest {

using Engine::SceneObject;
using Engine::Vec2;
using Engine::Vec3;

/// Thrown by the frame that passes a pilot's deadline. It is no `Stuck`: skills let it through.
struct TimeUp {};

/// Runs the game on a fixed frame time and acts on it by touches, nothing else. What cannot be done throws `Stuck`.
/// Times are game seconds, points are pixels from the bottom left.
class Pilot {
public:
    explicit Pilot(const Engine::Options& options, int framesPerSecond = 60);

    // Time
    void Frame(int count = 1);
    void Wait(float seconds);
    /// Whether the condition came true within the limit.
    bool Await(const std::function<bool()>& condition, float limit);
    /// The same, or `Stuck` with "waited in vain for " and `what`.
    void WaitUntil(const std::function<bool()>& condition, float limit, std::string_view what);
    float FrameTime() const { return _frameTime; }
    /// Runs `activity` until it returns or that many seconds have passed, then lifts all fingers.
    void For(float seconds, const std::function<void()>& activity);

    // Fingers
    /// Seen by the next frame.
    void Touch(int finger, Engine::FingerAction action, Vec2 point);
    bool IsDown(int finger) const { return _fingersDown.Contains(finger); }
    void LiftAll();
    /// With a finger that is not down yet; takes `seconds` and a frame or two.
    void TapAt(Vec2 point, float seconds = 0.05f);
    /// Rests before it lifts, so that nothing glides on.
    void Drag(Vec2 from, Vec2 to, float seconds = 0.2f);

    // Controls. A name is an object's path, the end of one, or a control's label.
    /// Shown, usable and not covered. False for null.
    bool CanPress(const Engine::Component* control) const;
    bool CanPress(std::string_view name) const;
    void Press(const Engine::Component* control, float seconds = 0.05f);
    void Press(std::string_view name, float seconds = 0.05f);
    /// Drags the scroll view round an element until the element is in view; nothing if there is none.
    void ScrollTo(SceneObject& element);
    /// Whether a text on the screen contains this.
    bool Shows(std::string_view text) const;

    // The world
    /// Where a tap would reach that object now; none if it is out of view or behind something.
    std::optional<Vec2> PointOn(SceneObject& object) const;
    void Tap(SceneObject& object);

    // Looking on
    void Shot(const std::string& pngFile);
    /// What has been found broken since the last call, as sentences. Invariants are watched all the time.
    std::vector<std::string> Check() { return _invariants.TakeBroken(); }
    /// Called after every frame with the milliseconds that its step took.
    std::function<void(double stepMs)> afterFrame;
    const Timings& StepTimes() const { return _stepTimes; }
    Engine::Application& Application() { return _application; }

private:
    int FreeFinger() const;
    void PressObject(SceneObject& control, float seconds);

    Engine::Application _application;
    float _frameTime;
    double _deadline = INFINITY;
    Engine::OrderedMap<int, Vec2> _fingersDown;
    Timings _stepTimes;
    Invariants _invariants;
};

} // namespace Playtest
