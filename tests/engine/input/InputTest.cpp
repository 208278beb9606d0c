/*
 * Feeds finger, mouse and keyboard events into the input queue and checks what a frame then sees.
 * Events take effect when Step() runs a frame, so the state is read after a step. One test queues
 * touches directly; the other sends SDL events through WindowInput.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include "engine/input/WindowInput.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using InputTest = EngineTest;

TEST_F(InputTest, TapsWithinOneFrameAreSpreadOverFrames) {
    for (Vec2 at : {Vec2(1, 1), Vec2(9, 9)}) {
        Input::Queue(0, FingerAction::Down, at);
        Input::Queue(0, FingerAction::Move, at + 1.0f);
        Input::Queue(0, FingerAction::Up, at + 2.0f);
    }
    // Six queued events fill four frames: a press and its release are kept apart, and the second
    // tap waits for the first to end. The move to x = 2 gets no frame of its own.
    const std::pair<TouchStage, float> frames[] = {
        {TouchStage::Began, 1}, {TouchStage::Ended, 3}, {TouchStage::Began, 9}, {TouchStage::Ended, 11}};
    for (const auto& [phase, x] : frames) {
        Step();
        ASSERT_EQ(Input::Touches().size(), 1u);
        EXPECT_EQ(std::pair(Input::FirstTouch()->phase, Input::FirstTouch()->position.x), std::pair(phase, x));
    }
    Step();
    EXPECT_EQ(Input::FirstTouch(), nullptr);
}

TEST_F(InputTest, TheMouseIsOneFingerAndLosingTheFocusLetsGo) {
    WindowInput window;
    window.Handle({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 320, .y = 180}});
    // SDL gives this id to touches it makes out of mouse events; counting this one too would make
    // three touches below.
    window.Handle({.tfinger = {.type = SDL_FINGERDOWN, .touchId = SDL_MOUSE_TOUCHID, .x = 0.25f, .y = 0.25f}});
    window.Handle({.tfinger = {.type = SDL_FINGERDOWN, .touchId = 1, .fingerId = 1LL << 40, .x = 0.5f, .y = 1}});
    window.Handle({.key = {.type = SDL_KEYDOWN, .keysym = {.scancode = SDL_SCANCODE_A}}});
    Step();
    ASSERT_EQ(Input::Touches().size(), 2u);
    // SDL counts y from the top, touches count it from the bottom: 720 - 180 = 540.
    EXPECT_EQ(Input::Touches()[0].position, Vec2(320, 540));
    EXPECT_EQ(Input::Touches()[1].position, Vec2(640, 0));
    EXPECT_EQ(Input::KeyDirection(), Vec2(-1, 0));

    window.Handle({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}});
    Step();
    EXPECT_THAT(Input::Touches(), testing::Each(testing::Field(&Touch::phase, TouchStage::Canceled)));
    EXPECT_EQ(Input::KeyDirection(), Vec2(0));
}

} // namespace
