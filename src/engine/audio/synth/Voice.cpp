/*
 * Makes the sound of single notes, one block at a time. In a LayerPlayer the oscillators add into
 * a block, the filters pass over it in turn, and the envelope scales it on its way out. PlayNote
 * runs each layer to its end before starting the next, while NotePlayer moves all its layers on
 * together and hands out single frames. The layers of a note share one random stream, so with
 * several layers that draw on chance the two ways can give different sound from the same seed.
 */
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

using Block = std::array<float, BlockFrames>;

/// Rounds off the jump of a saw, which would otherwise fold back as harsh false tones.
float Edge(float phase, float step) {
    // On either side of the wrap the correction bends the saw to meet at 0 instead of jumping from
    // 1 to -1. With a step of 0.1 and a phase of 0.05 it is -0.25, which lifts the saw from -0.9
    // to -0.65.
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
        // The step is in cycles per frame, and 0.5 is the highest that samples can carry, so
        // partials close to that are dropped. Noise has no pitch to limit, but once too faint it
        // also stops drawing from chance.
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
        // A steady pitch works out the cosine and sine just once; a bend or vibrato does so
        // whenever a block's pitch differs.
        if (step != _step) {
            _step = step;
            _turnX = std::cos(Turn * step);
            _turnY = std::sin(Turn * step);
        }
        for (float& value : block) {
            value += _gain * _y;
            // The new x is held aside because the next line still needs the old one. The point
            // starts at (1, 0) and its height is the output, so the sine begins at 0.
            const float x = _x * _turnX - _y * _turnY;
            _y = _x * _turnY + _y * _turnX;
            _x = x;
            _gain *= _fade;
        }
    }

    float NextEdged(float step) {
        // One subtraction is enough to wrap, as AddTo lets no step above 0.45 through.
        _phase += step;
        if (_phase >= 1) _phase -= 1;
        if (_wave == Wave::Saw) return Saw(_phase, step);
        // Two saws half a cycle apart make a square: at phase 0.25 this is -0.5 - 0.5 = -1, and at
        // 0.75 it is 0.5 + 0.5 = 1. Both jumps are rounded by Edge.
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
        // The square makes the release fall quickly and end gently: halfway through, a quarter of
        // the level is left.
        const float left = std::max(0.0f, 1 - (time - held) / std::max(layer.release, FrameSeconds));
        level *= left * left;
    }
    if (layer.tremolo.depth > 0)
        level *= 1 - layer.tremolo.depth * (1 - std::cos(Turn * layer.tremolo.rate * time)) / 2;
    return level;
}

} // namespace

/// One layer of one note while it sounds, made a block at a time.
class LayerPlayer {
public:
    /// Draws what the layer leaves to chance at once and in a fixed order, so that a clip is the same every time.
    LayerPlayer(const Layer& layer, float noteHz, float held, RandomStream& chance)
        : _layer(&layer), _held(held), _length(Length(layer, held)), _frames(FramesOf(layer, held)) {
        // A range whose upper end is 0, the default, means that the layer follows the note.
        _baseHz = layer.hz.high > 0 ? layer.hz.Draw(chance) : noteHz;
        _bend = layer.bend.Draw(chance);
        for (const Partial& partial : layer.partials) _oscillators.emplace_back(layer.wave, partial);
        for (const FilterSettings& settings : layer.filters) {
            const float hz = settings.hz.Draw(chance);
            _filters.push_back({Filter(settings.kind, hz, settings.q), hz, settings.sweep.Draw(chance)});
        }
    }

    /// The seconds that a layer sounds for, release included.
    static float Length(const Layer& layer, float held) {
        const float length = held + layer.release;
        // A decaying layer ends early however long it is held: an attack of 0.002 and a decay of
        // 0.1 stop it after 0.802 seconds.
        return layer.decay > 0 ? std::min(length, layer.attack + layer.decay * DecaysToSilence) : length;
    }
    /// A whole number of blocks.
    static size_t FramesOf(const Layer& layer, float held) {
        // The added block covers the remainder: 100 frames give 6 + 1 blocks, or 112 frames. It
        // also means that even a layer of no length has one block.
        return (static_cast<size_t>(Length(layer, held) * SampleRate) / BlockFrames + 1) * BlockFrames;
    }

    size_t Frames() const { return _frames; }
    bool Finished() const { return _first >= _frames; }

    /// Adds the next block to `out`.
    void AddBlock(std::span<float, BlockFrames> out, RandomStream& chance) {
        const Layer& layer = *_layer;
        const float time = static_cast<float>(_first) * FrameSeconds;
        float semitones = _bend != 0 ? _bend * std::exp(-time / layer.bendTime) : 0;
        if (layer.vibrato.depth > 0) semitones += layer.vibrato.depth * std::sin(Turn * layer.vibrato.rate * time);
        const float hz = semitones != 0 ? _baseHz * std::exp2(semitones / 12) : _baseHz;

        Block block{};
        for (Oscillator& oscillator : _oscillators) oscillator.AddTo(block, hz, chance);
        for (SweptFilter& swept : _filters) {
            // Tuned from the starting frequency each time, so no error builds up: 400 Hz with a
            // sweep of 2 octaves is at 800 halfway and nears 1600 at the end.
            if (swept.octaves != 0) swept.filter.Tune(swept.hz * std::exp2(swept.octaves * time / _length));
            for (float& value : block) value = swept.filter.Pass(value);
        }
        // The envelope is taken at the end of the block and approached in a straight line, so the
        // level has no steps between blocks. From 0.2 to 0.36 it rises by 0.01 a frame.
        const float rise = (Envelope(layer, time + BlockFrames * FrameSeconds, _held) - _level) / BlockFrames;
        for (size_t i = 0; i < BlockFrames; ++i) {
            _level += rise;
            out[i] += block[i] * _level;
        }
        _first += BlockFrames;
    }

private:
    const Layer* _layer;
    float _held;
    float _length;
    size_t _frames;
    float _baseHz = 0;
    float _bend = 0;
    std::vector<Oscillator> _oscillators;
    std::vector<SweptFilter> _filters;
    float _level = 0;
    size_t _first = 0;
};

std::vector<float> PlayNote(const Instrument& instrument, float hz, float length, RandomStream& chance) {
    std::vector<float> out;
    for (const Layer& layer : instrument) {
        LayerPlayer player(layer, hz, length, chance);
        // Layers may differ in length, so the buffer grows to the longest and a shorter one adds
        // nothing to the rest.
        if (out.size() < player.Frames()) out.resize(player.Frames());
        for (size_t first = 0; first < player.Frames(); first += BlockFrames)
            player.AddBlock(std::span(out).subspan(first).first<BlockFrames>(), chance);
    }
    return out;
}

NotePlayer::NotePlayer(const Instrument& instrument, float hz, float length, uint64_t seed) : _chance(seed) {
    // Each LayerPlayer keeps a pointer to its layer, so the instrument must outlive the note and
    // stay where it is.
    for (const Layer& layer : instrument)
        _frames = std::max(_frames, _layers.emplace_back(layer, hz, length, _chance).Frames());
}

size_t NotePlayer::FramesOf(const Instrument& instrument, float length) {
    size_t frames = 0;
    for (const Layer& layer : instrument) frames = std::max(frames, LayerPlayer::FramesOf(layer, length));
    return frames;
}

// Defaulted here, where LayerPlayer is complete, as the header only declares it.
NotePlayer::NotePlayer(NotePlayer&&) noexcept = default;
NotePlayer& NotePlayer::operator=(NotePlayer&&) noexcept = default;
NotePlayer::~NotePlayer() = default;

float NotePlayer::NextFrame() {
    // A new block is made at frames 0, 16, 32 and so on; the frames between are read from the
    // stored one.
    const size_t inBlock = _played++ % BlockFrames;
    if (inBlock == 0) {
        _block.fill(0);
        for (LayerPlayer& layer : _layers)
            if (!layer.Finished()) layer.AddBlock(_block, _chance);
    }
    return _block[inBlock];
}

void NotePlayer::AddTo(std::span<float> stereo, float left, float right) {
    for (size_t i = 0; i + 1 < stereo.size() && !Finished(); i += 2) {
        const float value = NextFrame();
        stereo[i] += value * left;
        stereo[i + 1] += value * right;
    }
}

void NotePlayer::Skip(size_t frames) {
    // The frames are really made, because phases, filters and the random stream carry over from
    // each to the next.
    for (; frames > 0 && !Finished(); --frames) NextFrame();
}

bool Varies(const Instrument& instrument) {
    // This must cover whatever LayerPlayer draws from chance, since AddTrack in the synthesiser
    // reuses a single take when the answer is false.
    return std::ranges::any_of(instrument, [](const Layer& layer) {
        return layer.wave == Wave::Noise || layer.hz.Varies() || layer.bend.Varies() ||
               std::ranges::any_of(layer.filters,
                                   [](const FilterSettings& f) { return f.hz.Varies() || f.sweep.Varies(); });
    });
}

} // namespace Engine::Synth
