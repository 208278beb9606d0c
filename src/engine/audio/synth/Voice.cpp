#include "engine/audio/synth/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/audio/synth/Filter.h"

namespace Engine::Synth {
namespace {

constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float FrameSeconds = 1.0f / SampleRate;
constexpr float Inaudible = 0.0003f;
/// After this many decay times a sound is some 70 dB down.
constexpr float DecaysToSilence = 8;

/// Pitch, filters and envelope are worked out once for this many frames.
constexpr size_t BlockFrames = 16;
using Block = std::array<float, BlockFrames>;

/// Rounds off the jump of a saw, which would otherwise fold back as harsh false tones.
float Edge(float phase, float step) {
    if (phase < step) return -(phase / step - 1) * (phase / step - 1);
    if (phase > 1 - step) return ((phase - 1) / step + 1) * ((phase - 1) / step + 1);
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - Edge(phase, step);
}

/// One partial of a layer while it sounds.
class Oscillator {
public:
    Oscillator(Wave wave, const Partial& partial)
        : _wave(wave),
          _ratio(partial.ratio),
          _gain(partial.gain),
          _fade(partial.decay > 0 ? std::exp(-FrameSeconds / partial.decay) : 1) {}

    void AddTo(Block& block, float hz, RandomStream& chance) {
        const float step = hz * _ratio * FrameSeconds;
        if (_gain < Inaudible || (_wave != Wave::Noise && step > 0.45f)) return;
        if (_wave == Wave::Sine) {
            AddSine(block, step);
            return;
        }
        for (float& value : block) {
            value += _gain * (_wave == Wave::Noise ? chance.Range(-1.0f, 1.0f) : NextEdged(step));
            _gain *= _fade;
        }
    }

private:
    /// Turns a point round the circle, which is far cheaper than a sine for every frame.
    void AddSine(Block& block, float step) {
        if (step != _step) {
            _step = step;
            _turnX = std::cos(Turn * step);
            _turnY = std::sin(Turn * step);
        }
        for (float& value : block) {
            value += _gain * _y;
            const float x = _x * _turnX - _y * _turnY;
            _y = _x * _turnY + _y * _turnX;
            _x = x;
            _gain *= _fade;
        }
    }

    float NextEdged(float step) {
        _phase += step;
        if (_phase >= 1) _phase -= 1;
        if (_wave == Wave::Saw) return Saw(_phase, step);
        return Saw(_phase, step) - Saw(_phase < 0.5f ? _phase + 0.5f : _phase - 0.5f, step);
    }

    Wave _wave;
    float _ratio;
    float _gain;
    float _fade;
    float _phase = 0;
    float _step = 0;
    float _x = 1;
    float _y = 0;
    float _turnX = 1;
    float _turnY = 0;
};

struct SweptFilter {
    Filter filter;
    float hz;
    float octaves;
};

float Envelope(const Layer& layer, float time, float held) {
    float level = layer.gain * std::min(1.0f, time / std::max(layer.attack, FrameSeconds));
    if (layer.decay > 0) level *= std::exp(-std::max(0.0f, time - layer.attack) / layer.decay);
    if (time > held) {
        const float left = std::max(0.0f, 1 - (time - held) / std::max(layer.release, FrameSeconds));
        level *= left * left;
    }
    if (layer.tremolo.depth > 0)
        level *= 1 - layer.tremolo.depth * (1 - std::cos(Turn * layer.tremolo.rate * time)) / 2;
    return level;
}

void AddLayer(std::vector<float>& out, const Layer& layer, float noteHz, float held, RandomStream& chance) {
    float length = held + layer.release;
    if (layer.decay > 0) length = std::min(length, layer.attack + layer.decay * DecaysToSilence);
    const size_t frames = (static_cast<size_t>(length * SampleRate) / BlockFrames + 1) * BlockFrames;
    if (out.size() < frames) out.resize(frames);

    const float baseHz = layer.hz.high > 0 ? layer.hz.Draw(chance) : noteHz;
    const float bend = layer.bend.Draw(chance);
    std::vector<Oscillator> oscillators;
    for (const Partial& partial : layer.partials) oscillators.emplace_back(layer.wave, partial);
    std::vector<SweptFilter> filters;
    for (const FilterSettings& settings : layer.filters) {
        const float hz = settings.hz.Draw(chance);
        filters.push_back({Filter(settings.kind, hz, settings.q), hz, settings.sweep.Draw(chance)});
    }

    float level = 0;
    for (size_t first = 0; first < frames; first += BlockFrames) {
        const float time = static_cast<float>(first) * FrameSeconds;
        float semitones = bend != 0 ? bend * std::exp(-time / layer.bendTime) : 0;
        if (layer.vibrato.depth > 0) semitones += layer.vibrato.depth * std::sin(Turn * layer.vibrato.rate * time);
        const float hz = semitones != 0 ? baseHz * std::exp2(semitones / 12) : baseHz;

        Block block{};
        for (Oscillator& oscillator : oscillators) oscillator.AddTo(block, hz, chance);
        for (SweptFilter& swept : filters) {
            if (swept.octaves != 0) swept.filter.Tune(swept.hz * std::exp2(swept.octaves * time / length));
            for (float& value : block) value = swept.filter.Pass(value);
        }
        const float rise = (Envelope(layer, time + BlockFrames * FrameSeconds, held) - level) / BlockFrames;
        for (size_t i = 0; i < BlockFrames; ++i) {
            level += rise;
            out[first + i] += block[i] * level;
        }
    }
}

} // namespace

std::vector<float> PlayNote(const Instrument& instrument, float hz, float length, RandomStream& chance) {
    std::vector<float> out;
    for (const Layer& layer : instrument) AddLayer(out, layer, hz, length, chance);
    return out;
}

bool Varies(const Instrument& instrument) {
    return std::ranges::any_of(instrument, [](const Layer& layer) {
        return layer.wave == Wave::Noise || layer.hz.Varies() || layer.bend.Varies() ||
               std::ranges::any_of(layer.filters,
                                   [](const FilterSettings& f) { return f.hz.Varies() || f.sweep.Varies(); });
    });
}

} // namespace Engine::Synth
