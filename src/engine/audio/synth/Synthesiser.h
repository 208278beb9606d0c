#pragma once

#include "engine/audio/Samples.h"
#include "engine/audio/synth/Score.h"

namespace Engine::Synth {

/// Plays a score into samples at the loudness it asks for. Touches nothing shared, so any thread may call it.
Samples Synthesise(const Score& score);

} // namespace Engine::Synth
