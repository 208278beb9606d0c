#pragma once

#include <vector>

#include "engine/audio/synth/Score.h"

namespace Engine::Synth {

/// One note of an instrument in mono: held for `length` seconds, then released.
std::vector<float> PlayNote(const Instrument& instrument, float hz, float length, RandomStream& chance);

/// Whether two notes of the same pitch and length come out differently.
bool Varies(const Instrument& instrument);

} // namespace Engine::Synth
