#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Recording.h"
#include "engine/audio/Samples.h"

namespace Engine {
namespace {

/// The most a voice's gain changes in one frame: all the way in 6 ms.
constexpr float Glide = 1 / (0.006f * SampleRate);
constexpr float Ceiling = 0.95f * Samples::FullScale;
/// The limiter lets go over about a fifth of a second.
constexpr float Recovery = 1 / (0.2f * SampleRate);

} // namespace

Mixer::VoiceId Mixer::Start(std::shared_ptr<Recording> recording, const Controls& controls, double seconds) {
    const std::scoped_lock lock(_mutex);
    // A loop begins in mid-wave and must be eased in; anything else keeps its attack.
    const float share = controls.loop ? 0.0f : 1.0f;
    _voices.push_back({++_lastId, std::move(recording), controls, controls.left * share, controls.right * share,
                       seconds * SampleRate});
    return _lastId;
}

void Mixer::Steer(VoiceId id, const Controls& controls) {
    const std::scoped_lock lock(_mutex);
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end())
        voice->controls = controls;
}

void Mixer::Stop(VoiceId id) {
    const std::scoped_lock lock(_mutex);
    if (const auto voice = std::ranges::find(_voices, id, &Voice::id); voice != _voices.end()) {
        voice->stopping = true;
        voice->controls.left = voice->controls.right = 0;
    }
}

void Mixer::MakeRecordings() {
    const std::scoped_lock lock(_mutex);
    for (const Voice& voice : _voices) voice.recording->Make();
}

bool Mixer::Add(Voice& voice) {
    const Samples* samples = voice.recording->Ready();
    if (voice.stopping && (!samples || voice.frame == 0)) return false;
    if (!samples) return true;

    const size_t frames = samples->Frames();
    const Controls& controls = voice.controls;
    for (size_t i = 0; i < _sum.size(); i += 2) {
        if (voice.frame >= static_cast<double>(frames)) {
            if (!controls.loop) return false;
            voice.frame = std::fmod(voice.frame, static_cast<double>(frames));
        }
        const auto frame = static_cast<size_t>(voice.frame);
        const auto between = static_cast<float>(voice.frame - static_cast<double>(frame));
        const int16_t* now = &samples->values[frame * 2];
        const int16_t* next = frame + 1 < frames ? now + 2 : samples->values.data();
        voice.left += std::clamp(controls.left - voice.left, -Glide, Glide);
        voice.right += std::clamp(controls.right - voice.right, -Glide, Glide);
        _sum[i] += voice.left * (now[0] + static_cast<float>(next[0] - now[0]) * between);
        _sum[i + 1] += voice.right * (now[1] + static_cast<float>(next[1] - now[1]) * between);
        voice.frame += controls.pitch;
    }
    return !voice.stopping || voice.left > 0 || voice.right > 0;
}

void Mixer::Mix(std::span<int16_t> stereo) {
    const std::scoped_lock lock(_mutex);
    _sum.assign(stereo.size(), 0);
    for (auto voice = _voices.begin(); voice != _voices.end();) voice = Add(*voice) ? voice + 1 : _voices.erase(voice);

    for (size_t i = 0; i < _sum.size(); i += 2) {
        const float peak = std::max(std::abs(_sum[i]), std::abs(_sum[i + 1]));
        _limit += (1 - _limit) * Recovery;
        if (peak * _limit > Ceiling) _limit = Ceiling / peak;
        stereo[i] = static_cast<int16_t>(_sum[i] * _limit);
        stereo[i + 1] = static_cast<int16_t>(_sum[i + 1] * _limit);
    }
}

} // namespace Engine
