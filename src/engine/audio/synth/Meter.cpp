#include "engine/audio/synth/Meter.h"

#include <cmath>

namespace Engine::Synth {
namespace {

/// Headroom for the peaks that the mixer's sum adds.
constexpr float Peak = 0.89f;

} // namespace

void Meter::Add(std::span<const float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2, ++_frames) {
        _peak = std::max({_peak, std::abs(stereo[i]), std::abs(stereo[i + 1])});
        // The tiny offset keeps the filters out of the slow denormal numbers during silence.
        float value = _rumble.Pass((stereo[i] + stereo[i + 1]) / 2 + (_frames % 2 != 0 ? 1e-9f : 0));
        value += 0.6f * _treble.Pass(value);
        const float power = value * value;
        if (_window == 0) {
            _sum += power;
        } else {
            float& oldest = _powers[_frames % _window];
            const float change = power - (_frames >= _window ? oldest : 0);
            oldest = power;
            _sum += change;
        }
        _most = std::max(_most, _sum);
    }
}

float Meter::Loudness() const {
    const size_t frames = _window == 0 ? _frames : _window;
    return static_cast<float>(std::sqrt(_most / static_cast<double>(std::max<size_t>(frames, 1))));
}

float Meter::Gain(float decibels) const {
    return std::min(std::pow(10.0f, decibels / 20) / std::max(Loudness(), 1e-6f), Peak / _peak);
}

} // namespace Engine::Synth
