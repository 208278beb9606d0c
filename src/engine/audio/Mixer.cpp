#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/Recording.h"
#include "engine/audio/Samples.h"
#include "engine/audio/Stream.h"

namespace Engine {
namespace {

/// The most a voice's gain changes in one frame: all the way in 6 ms.
constexpr float Glide = 1 / (0.006f * SampleRate);
constexpr float Ceiling = 0.95f * Samples::FullScale;
/// The limiter lets go over about a fifth of a second.
constexpr float Recovery = 1 / (0.2f * SampleRate);

} // namespace

template <typename Value>
void Mixer::Voice::Blend(float* sum, const Value* now, const Value* next) {
    const auto between = static_cast<float>(frame - std::floor(frame));
    left += std::clamp(controls.left - left, -Glide, Glide);
    right += std::clamp(controls.right - right, -Glide, Glide);
    const auto at = [between](Value a, Value b) {
        return static_cast<float>(a) + (static_cast<float>(b) - static_cast<float>(a)) * between;
    };
    sum[0] += left * at(now[0], next[0]);
    sum[1] += right * at(now[1], next[1]);
    frame += controls.pitch;
}

Mixer::VoiceId Mixer::Start(std::shared_ptr<Recording> recording, const Controls& controls, double seconds) {
    const std::scoped_lock lock(_mutex);
    // A loop begins in mid-wave and must be eased in; anything else keeps its attack.
    const float share = controls.loop ? 0.0f : 1.0f;
    const double frame = seconds * SampleRate;
    auto stream = recording->Streamed() ? std::make_shared<Stream>(recording, static_cast<size_t>(frame)) : nullptr;
    _voices.push_back({++_lastId, std::move(recording), std::move(stream), controls, controls.left * share,
                       controls.right * share, frame});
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
    {
        const std::scoped_lock lock(_mutex);
        for (const Voice& voice : _voices) voice.recording->Make();
    }
    Feed();
}

void Mixer::Feed() {
    std::vector<std::shared_ptr<Stream>> streams;
    {
        const std::scoped_lock lock(_mutex);
        for (const Voice& voice : _voices)
            if (voice.stream) streams.push_back(voice.stream);
    }
    // Without the lock, so that neither the device nor the game waits for the synthesis.
    for (const std::shared_ptr<Stream>& stream : streams) stream->Fill();
}

bool Mixer::Add(Voice& voice) {
    if (voice.stream) return AddStreamed(voice);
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
        const int16_t* now = &samples->values[frame * 2];
        const int16_t* next = frame + 1 < frames ? now + 2 : samples->values.data();
        voice.Blend(&_sum[i], now, next);
    }
    return !voice.stopping || voice.left > 0 || voice.right > 0;
}

bool Mixer::AddStreamed(Voice& voice) {
    Stream& stream = *voice.stream;
    const size_t made = stream.Made();
    if (voice.stopping && made == 0) return false;

    // A stream runs on from round to round rather than wrapping round as a held clip does, so a voice that does not
    // loop ends with the round it is in. Where the sound is not made yet, the voice waits for it.
    const auto round = static_cast<double>(ToFrames(voice.recording->Length()));
    const double end = (std::floor(voice.frame / round) + 1) * round;
    auto frame = static_cast<size_t>(voice.frame) - stream.Start();
    for (size_t i = 0; i < _sum.size() && frame + 1 < made; i += 2) {
        voice.Blend(&_sum[i], stream.At(frame), stream.At(frame + 1));
        if (!voice.controls.loop && voice.frame >= end) return false;
        frame = static_cast<size_t>(voice.frame) - stream.Start();
    }
    stream.LetGo(frame);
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
