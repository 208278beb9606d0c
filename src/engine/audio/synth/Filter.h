/*
 * Lets through the low, band or high part of a sound, one value at a time. Tune sets only the
 * coefficients, so it can run between calls to Pass, whose two stored values carry over.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/audio/Samples.h"
#include "engine/audio/synth/Score.h"

namespace Engine::Synth {

/// A two-pole state-variable filter, which stays stable while its frequency is being swept.
class Filter {
public:
    Filter(FilterKind kind, float hz, float q) : _kind(kind), _damping(1 / q) { Tune(hz); }

    void Tune(float hz) {
        // The tangent grows without bound towards half the sample rate, so the ratio stops at
        // 0.47, about 20.7 kHz.
        _g = std::tan(std::numbers::pi_v<float> * std::clamp(hz / SampleRate, 0.0002f, 0.47f));
        _scale = 1 / (1 + _g * (_g + _damping));
    }

    float Pass(float in) {
        const float band = _scale * (_band + _g * (in - _low));
        const float low = _low + _g * band;
        _band = 2 * band - _band;
        _low = 2 * low - _low;
        if (_kind == FilterKind::Low) return low;
        return _kind == FilterKind::Band ? band * _damping : in - _damping * band - low;
    }

private:
    FilterKind _kind;
    float _damping;
    float _g = 0;
    float _scale = 0;
    float _band = 0;
    float _low = 0;
};

} // namespace Engine::Synth
