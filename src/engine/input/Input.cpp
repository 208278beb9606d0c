/*
 * Gathers input between frames and presents it as one steady picture per frame. The Queue
 * functions only store; BeginFrame then moves what was stored into the touches, text and wheel
 * that the readers return. Key direction and the typing flag skip the queue and take effect at
 * once. All of it sits in one shared State.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <utility>

#include "engine/base/Static.h"

namespace Engine::Input {
namespace {

struct FingerEvent {
    int finger;
    FingerAction action;
    Vec2 position;
};

/// What is gathered between two frames and handed over whole.
struct Extras {
    std::string text;
    float wheel = 0;
    Vec2 wheelPosition;
};

struct State {
    std::vector<FingerEvent> queue;
    std::vector<Touch> touches;
    Extras queued, current;
    Vec2 keys;
    bool typing = false;
};

/// False when the event has to wait, because its finger already began or ended in this frame.
bool Apply(const FingerEvent& event, std::vector<Touch>& touches) {
    auto touch = std::ranges::find(touches, event.finger, &Touch::finger);
    if (touch == touches.end()) {
        if (event.action == FingerAction::Down) touches.push_back({event.finger, TouchStage::Began, event.position});
        // A move, lift or cancel for a finger that is not down counts as handled and is dropped.
        return true;
    }
    // Later events of the same finger wait too, which keeps them in order.
    if (touch->phase == TouchStage::Began || touch->IsOver()) return false;

    if (event.action == FingerAction::Cancel) {
        touch->phase = TouchStage::Canceled;
        return true;
    }
    if (event.position != touch->position) touch->phase = TouchStage::Moved;
    // Set after Moved, so a finger that lifts at a new place reads as Ended.
    if (event.action == FingerAction::Up) touch->phase = TouchStage::Ended;
    touch->position = event.position;
    return true;
}

} // namespace

const std::vector<Touch>& Touches() {
    return Static<State>().touches;
}

const Touch* FirstTouch() {
    return Touches().empty() ? nullptr : &Touches().front();
}

Vec2 KeyDirection() {
    const State& state = Static<State>();
    // The held keys are hidden, not cleared, so a key still down counts again once typing stops.
    return state.typing ? Vec2(0) : state.keys;
}

const std::string& TypedText() {
    return Static<State>().current.text;
}

float WheelTurn() {
    return Static<State>().current.wheel;
}

Vec2 WheelPosition() {
    return Static<State>().current.wheelPosition;
}

void SetTyping(bool typing) {
    Static<State>().typing = typing;
    // The flag is kept even without video; only the calls to SDL need it.
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (typing)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void Queue(int finger, FingerAction action, Vec2 position) {
    Static<State>().queue.push_back({finger, action, position});
}

void QueueText(std::string_view text) {
    Static<State>().queued.text += text;
}

void QueueWheel(float notches, Vec2 position) {
    Extras& queued = Static<State>().queued;
    queued.wheel += notches;
    queued.wheelPosition = position;
}

void SetKeyDirection(Vec2 direction) {
    // Normalizing zero would divide by zero. A diagonal (1, 1) becomes about (0.71, 0.71), no
    // faster than a single key.
    Static<State>().keys = direction == Vec2(0) ? direction : glm::normalize(direction);
}

void ReleaseAll() {
    State& state = Static<State>();
    // Cleared before the cancels are queued, or they would be lost with the rest.
    state.queue.clear();
    state.keys = {};
    for (const Touch& touch : state.touches) Queue(touch.finger, FingerAction::Cancel, touch.position);
}

void BeginFrame() {
    State& state = Static<State>();
    state.current = std::exchange(state.queued, {});
    // Finished touches were shown for one frame and go before new events apply, so their finger
    // can go down again.
    std::erase_if(state.touches, [](const Touch& touch) { return touch.IsOver(); });
    for (Touch& touch : state.touches) touch.phase = TouchStage::Resting;
    // The queue is emptied first, so events that must wait can be put back during the walk. With
    // Down and Up queued together, this frame shows Began, the next Ended, and the one after no
    // touch.
    for (const FingerEvent& event : std::exchange(state.queue, {}))
        if (!Apply(event, state.touches)) state.queue.push_back(event);
}

} // namespace Engine::Input
