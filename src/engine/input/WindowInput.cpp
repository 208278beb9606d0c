/*
 * Translates SDL events into calls on Input, with positions in screen pixels from the bottom left.
 * Handle sorts events by type and passes them to the finger, mouse or key handler. Fingers get
 * small stable numbers from their place in _fingers, and held keys are remembered so that the
 * direction can be rebuilt on each key event. Losing focus or going to the background resets both.
 */
#include "engine/input/WindowInput.h"

#include <SDL.h>

#include "engine/app/Platform.h"
#include "engine/input/Input.h"

namespace Engine {
namespace {

constexpr int MouseFinger = 0;
// Marks a free place in _fingers.
constexpr int64_t NoFinger = INT64_MIN;

Vec2 FromFractions(Vec2 fromTopLeft) {
    return Vec2(fromTopLeft.x, 1 - fromTopLeft.y) * Screen::Size();
}

/// On a dense display the window's points are not its pixels.
Vec2 FromWindowPoint(Uint32 windowId, int x, int y) {
    // The screen size stands in when the window is not found.
    glm::ivec2 points(Screen::Size());
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &points.x, &points.y);
    // With a window of 800 by 600 points on 1600 by 1200 pixels, point (200, 150) is a quarter in
    // from the top left and becomes (400, 900).
    return FromFractions(Vec2(x, y) / Vec2(points));
}

} // namespace

void WindowInput::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            return HandleFinger(event);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEWHEEL:
            return HandleMouse(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event);
        case SDL_TEXTINPUT:
            return Input::QueueText(event.text.text);
        case SDL_WINDOWEVENT:
            // Only a loss of focus goes on to the reset below.
            if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
            [[fallthrough]];
        case SDL_APP_WILLENTERBACKGROUND:
            *this = {};
            return Input::ReleaseAll();
    }
}

// Fingers and the mouse each imitate the other; the imitations are dropped.
void WindowInput::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    if (touch.touchId == SDL_MOUSE_TOUCHID) return;
    const bool isDown = event.type == SDL_FINGERDOWN;
    // A new finger looks for a free place, a known one for its own.
    auto slot = std::ranges::find(_fingers, isDown ? NoFinger : touch.fingerId);
    if (slot == _fingers.end()) {
        // Happens after a reset, when a finger that was already down moves or lifts.
        if (!isDown) return;
        slot = _fingers.insert(slot, NoFinger);
    }
    // The place is freed, not erased, so other fingers keep their numbers. If fingers 1 and 2 are
    // down and 1 lifts, the next one down becomes 1.
    const bool isUp = event.type == SDL_FINGERUP;
    *slot = isUp ? NoFinger : touch.fingerId;
    const FingerAction action = isDown ? FingerAction::Down : isUp ? FingerAction::Up : FingerAction::Move;
    // The added 1 keeps fingers clear of MouseFinger, which is 0.
    Input::Queue(static_cast<int>(slot - _fingers.begin()) + 1, action, FromFractions({touch.x, touch.y}));
}

void WindowInput::HandleMouse(const SDL_Event& event) {
    if (event.type == SDL_MOUSEWHEEL) {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        Input::QueueWheel(static_cast<float>(event.wheel.y), FromWindowPoint(event.wheel.windowID, x, y));
    } else if (event.type == SDL_MOUSEMOTION) {
        const SDL_MouseMotionEvent& motion = event.motion;
        if (motion.which == SDL_TOUCH_MOUSEID) return;
        // Sent with no button held as well; Input drops moves of a finger that is not down.
        Input::Queue(MouseFinger, FingerAction::Move, FromWindowPoint(motion.windowID, motion.x, motion.y));
    } else if (const SDL_MouseButtonEvent& click = event.button;
               click.which != SDL_TOUCH_MOUSEID && click.button == SDL_BUTTON_LEFT) {
        Input::Queue(MouseFinger, event.type == SDL_MOUSEBUTTONDOWN ? FingerAction::Down : FingerAction::Up,
                     FromWindowPoint(click.windowID, click.x, click.y));
    }
}

void WindowInput::HandleKey(const SDL_Event& event) {
    const SDL_Scancode key = event.key.keysym.scancode;
    if (event.type == SDL_KEYUP) {
        _heldKeys.erase(key);
    } else {
        // Key repeat changes nothing in the set, but it does queue another backspace or enter
        // below.
        _heldKeys.insert(key);
        if (key == SDL_SCANCODE_BACKSPACE) Input::QueueText("\b");
        if (key == SDL_SCANCODE_RETURN || key == SDL_SCANCODE_KP_ENTER) Input::QueueText("\n");
    }
    // Opposite keys cancel out: A and D together give 0.
    auto held = [this](int code) { return _heldKeys.contains(code) ? 1.0f : 0.0f; };
    Input::SetKeyDirection({held(SDL_SCANCODE_D) - held(SDL_SCANCODE_A), held(SDL_SCANCODE_W) - held(SDL_SCANCODE_S)});
}

} // namespace Engine
