#pragma once

#include <memory>

#include "engine/audio/Samples.h"

namespace Engine {

class SoundEmitter;
class Mixer;
class Recording;

/// Where the sources' sound goes: to the device, into a capture, or nowhere. While it goes nowhere, nothing is
/// synthesised or mixed. The game runs the same in all three cases.
namespace Audio {

/// From now on every frame mixes its own length of sound, in place of a device.
void StartCapture();
/// What was mixed since the start of the capture, or since the last call.
Samples TakeCapture();

// For the application.

/// Before the scene is loaded. Without a sound card the game stays silent.
void OpenDevice();
void SetPaused(bool paused);
/// At the end of a frame.
void Step();

// For clips and sources.

void Prepare(const std::shared_ptr<Recording>& recording);
/// Null while nobody is listening.
Mixer* Output();
/// For a source that has begun to play: its clip is made next, and it is steered in every frame until it ends.
void Follow(SoundEmitter* source);

} // namespace Audio
} // namespace Engine
