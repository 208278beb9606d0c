/*
 * Renders a whole score into one interleaved stereo mix and scales it to 16-bit samples. The
 * tracks are summed first and the reverb runs over the sum, then the tail is folded onto the
 * beginning or the end is faded. The level is measured last, since each of those steps changes the
 * loudness.
 */
#include "engine/audio/synth/Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/audio/synth/Meter.h"
#include "engine/audio/synth/Reverb.h"
#include "engine/audio/synth/Voice.h"

namespace Engine::Synth {
namespace {

constexpr float LoudnessWindow = 0.1f;
constexpr float EndFade = 0.02f;
/// Room past the end of a seamless clip for its last notes to ring out.
constexpr float RingOut = 3;
/// A repeated note is played this many ways at most, and copied after that.
constexpr size_t Takes = 23;

void AddTrack(std::vector<float>& mix, const Track& track, RandomStream& chance) {
    const size_t takes = Varies(track.instrument) ? Takes : 1;
    std::map<std::tuple<float, long, size_t>, std::vector<float>> played;
    for (size_t n = 0; n < track.notes.size(); ++n) {
        const Note& note = track.notes[n];
        // Gain and pan are left out of the key because they are applied while mixing. Lengths that
        // round to the same millisecond share a sound, and in a varying instrument notes 0 and 23
        // share a take if pitch and length agree.
        std::vector<float>& sound = played[{note.hz, std::lround(note.length * 1000), n % takes}];
        if (sound.empty()) sound = PlayNote(track.instrument, note.hz, note.length, chance);

        const float left = note.Left();
        const float right = note.Right();
        size_t at = ToFrames(note.start) * 2;
        for (size_t i = 0; i < sound.size() && at < mix.size(); ++i, at += 2) {
            mix[at] += sound[i] * left;
            mix[at + 1] += sound[i] * right;
        }
    }
}

Samples Level(const std::vector<float>& mix, const Score& score) {
    Meter meter(score.seamless ? 0 : ToFrames(LoudnessWindow));
    meter.Add(mix);
    const float gain = meter.Gain(score.loudness);

    Samples samples;
    samples.values.resize(mix.size());
    std::ranges::transform(mix, samples.values.begin(),
                           [gain](float value) { return static_cast<int16_t>(value * gain * Samples::FullScale); });
    return samples;
}

} // namespace

Samples Synthesise(const Score& score) {
    const size_t size = ToFrames(score.length) * 2;
    std::vector<float> mix(size + (score.seamless ? ToFrames(RingOut + score.reverbTime) * 2 : 0));
    RandomStream chance(score.seed + 1);
    for (const Track& track : score.tracks) AddTrack(mix, track, chance);
    if (score.reverb > 0) Reverb(score.reverb, score.reverbTime).AddTo(mix);

    if (score.seamless) {
        // The remainder lets a tail longer than the clip wrap several times: with a size of 4,
        // value 9 lands on 1. As the size is even, left stays left.
        for (size_t i = size; i < mix.size(); ++i) mix[i % size] += mix[i];
        mix.resize(size);
    } else {
        const size_t fade = std::min(size, ToFrames(EndFade) * 2);
        for (size_t i = 0; i < fade; ++i) mix[size - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
    return Level(mix, score);
}

} // namespace Engine::Synth
