#pragma once

#include <cstdint>

/// The frame clock: the only time that the game knows. Seconds.
namespace Engine::Time {

inline constexpr float FixedDelta = 0.02f;
inline constexpr float MaxDelta = 1.0f / 3;

/// This frame's length; `FixedDelta` inside a fixed step.
float Delta();
/// Game time since the start.
float Now();
/// The same, without the rounding that hours of play bring.
double PreciseNow();
/// 0 during start-up, 1 in the first frame.
int64_t FrameCount();
/// How far this frame lies between the last fixed step and the next, 0..1.
float FixedBlend();

// For the application's frame.
void BeginFrame(float seconds);
/// Enters the next fixed step that is due; false once none is left.
bool NextFixedStep();

} // namespace Engine::Time
