#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// Frames a second, for every clip and for the device.
inline constexpr int SampleRate = 44100;

/// A stretch of stereo sound: left and right values in turn, 16 bits each.
struct Samples {
    static constexpr float FullScale = 32767.0f;

    std::vector<int16_t> values;

    size_t Frames() const { return values.size() / 2; }
};

} // namespace Engine
