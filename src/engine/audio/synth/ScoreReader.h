#pragma once

#include "engine/assets/Value.h"
#include "engine/audio/synth/Score.h"

namespace Engine::Synth {

/// Reads one variant of a sound's description (docs/sounds.md). A mistake in it is an `Error`.
Score ReadScore(const Value& description, int variant);

} // namespace Engine::Synth
