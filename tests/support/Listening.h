#pragma once

#include <algorithm>
#include <cmath>

#include "engine/audio/Samples.h"

/// The largest value, with 1 for full scale.
inline float Peak(const Engine::Samples& sound) {
    int peak = 0;
    for (const int value : sound.values) peak = std::max(peak, std::abs(value));
    return static_cast<float>(peak) / Engine::Samples::FullScale;
}
