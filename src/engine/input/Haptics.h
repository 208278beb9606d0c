#pragma once

#include <functional>

/// The device's vibration motor, where it has one.
namespace Engine::Haptics {

/// A light tap. Nothing while the gate says no.
void Tap();
/// Asked before every tap; without a gate all are given.
void SetGate(std::function<bool()> isOn);
/// Taps given since the start, with or without a motor to feel them.
int TapCount();

} // namespace Engine::Haptics
