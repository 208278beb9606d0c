#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// Frames a second, for every clip and for the device.
inline constexpr int SampleRate = 44100;

/// The frames in `seconds`, rounded; none before the start.
inline size_t ToFrames(float seconds) {
    return static_cast<size_t>(std::lround(std::max(0.0, static_cast<double>(seconds) * SampleRate)));
}

/// A stretch of stereo sound: left and right values in turn, 16 bits each.
struct Samples {
    static constexpr float FullScale = 32767.0f;

    std::vector<int16_t> values;

    size_t Frames() const { return values.size() / 2; }
};

} // namespace Engine
