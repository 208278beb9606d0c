#pragma once

#include <span>

namespace Engine::Synth {

/// Adds the echoes of a small, soft room to interleaved stereo sound. They fall by 60 dB in `seconds`.
void AddReverb(std::span<float> stereo, float amount, float seconds);

} // namespace Engine::Synth
