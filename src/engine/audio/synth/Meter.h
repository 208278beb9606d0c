#pragma once

#include <span>
#include <vector>

#include "engine/audio/synth/Filter.h"

namespace Engine::Synth {

/// Measures sound as it goes by: its peak, and its loudness as the ear hears it, with deep bass counting for less
/// and treble for more.
class Meter {
public:
    /// Loudness is that of the loudest `window` frames; 0 takes them all together.
    explicit Meter(size_t window) : _window(window), _powers(window) {}

    /// Interleaved stereo.
    void Add(std::span<const float> stereo);
    /// The gain that brings the sound to `decibels` below full scale, or as near as it comes without clipping.
    float Gain(float decibels) const;

private:
    float Loudness() const;

    size_t _window;
    /// The powers of the last `_window` frames, round and round.
    std::vector<float> _powers;
    Filter _rumble{FilterKind::High, 110, 0.6f};
    Filter _treble{FilterKind::High, 1800, 0.6f};
    size_t _frames = 0;
    double _sum = 0;
    double _most = 0;
    float _peak = 1e-6f;
};

} // namespace Engine::Synth
