#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

enum class TouchStage { Began, Moved, Resting, Ended, Canceled };

/// One finger in one frame. Pixels from the bottom left.
struct Touch {
    int finger = 0;
    TouchStage phase = TouchStage::Began;
    Vec2 position;

    bool IsOver() const { return phase == TouchStage::Ended || phase == TouchStage::Canceled; }
};

enum class FingerAction { Down, Move, Up, Cancel };

/// Fingers and keys as this frame sees them. What is queued shows from the next frame on, and a touch never
/// begins and ends in the same frame.
namespace Input {

/// In the order they went down. A lifted finger is listed one last time.
const std::vector<Touch>& Touches();
/// Null while nothing touches the screen.
const Touch* FirstTouch();
/// W, A, S and D as a direction of length 1; zero with none held, and while text is being typed.
Vec2 KeyDirection();
/// What was typed since the last frame, with '\b' for backspace and '\n' for enter.
const std::string& TypedText();
/// Notches that the mouse wheel turned away from the user, and where the mouse was.
float WheelTurn();
Vec2 WheelPosition();

/// Brings up the on-screen keyboard where the device has one.
void SetTyping(bool typing);

void Queue(int finger, FingerAction action, Vec2 position);
void QueueText(std::string_view text);
void QueueWheel(float notches, Vec2 position);
void SetKeyDirection(Vec2 direction);
/// Cancels every touch and forgets the keys: their releases will not be heard.
void ReleaseAll();

/// For the application's frame.
void BeginFrame();

} // namespace Input
} // namespace Engine
