/*
 * Keeps one static state whose mixer is drained either by the device's callback or, during a
 * capture, by Step. Output gives out the mixer only while one of the two exists. Follow lists the
 * sources that play, and Step drops the finished ones and steers the rest in each frame.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <optional>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Recorder.h"
#include "engine/audio/Recording.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/base/Static.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace Engine::Audio {
namespace {

struct Capture {
    Samples samples;
    /// The part of a frame of sound that the game's last frame left over.
    double owed = 0;
};

struct State {
    // Declared first and so destroyed last, since the device and the recorder's callback both
    // refer to it.
    Mixer mixer;
    std::unique_ptr<AudioDevice> device;
    std::optional<Recorder> recorder;
    std::optional<Capture> capture;
    std::vector<Ref<SoundEmitter>> playing;
};

} // namespace

void StartCapture() {
    State& state = Static<State>();
    // The device goes first, so that its callback no longer takes sound from the mixer. The
    // capture must exist before the sources join, or Output would still be null.
    state.device.reset();
    state.capture.emplace();
    for (SoundEmitter* source : Scene::FindAll<SoundEmitter>()) source->JoinOutput();
}

Samples TakeCapture() {
    auto& capture = Static<State>().capture;
    // Takes the samples but leaves owed alone, so the timing runs on across calls.
    return capture ? std::exchange(capture->samples, {}) : Samples();
}

void OpenDevice() {
    State& state = Static<State>();
    state.device = AudioDevice::Open(state.mixer);
    if (state.device) state.recorder.emplace([&state] { state.mixer.Feed(); });
}

void SetPaused(bool paused) {
    if (const auto& device = Static<State>().device) device->SetPaused(paused);
}

void Step() {
    State& state = Static<State>();
    // Also removes references that have become null, which the loop below relies on.
    std::erase_if(state.playing, [](const SoundEmitter* source) { return !source || !source->IsPlaying(); });
    for (SoundEmitter* source : state.playing) source->Steer();
    if (!state.capture) return;

    state.mixer.MakeRecordings();
    Capture& capture = *state.capture;
    // Carries the fraction over so that rounding does not add up. At a rate of 44100, a frame of
    // 0.0167 s owes 736.47: 736 are mixed and 0.47 waits for the next.
    capture.owed += static_cast<double>(Time::Delta()) * SampleRate;
    const auto frames = static_cast<size_t>(capture.owed);
    capture.owed -= static_cast<double>(frames);
    // Each frame of sound takes two values, one per channel, so 736 frames add 1472, and Mix gets
    // only that new tail.
    capture.samples.values.resize(capture.samples.values.size() + frames * 2);
    state.mixer.Mix(std::span(capture.samples.values).last(frames * 2));
}

void Prepare(const std::shared_ptr<Recording>& recording) {
    if (auto& recorder = Static<State>().recorder) recorder->Add(recording);
}

Mixer* Output() {
    State& state = Static<State>();
    return state.device || state.capture ? &state.mixer : nullptr;
}

void Follow(SoundEmitter* source) {
    if (auto& recorder = Static<State>().recorder) recorder->Hurry(source->Clip().Sound());
    auto& playing = Static<State>().playing;
    // A source restarted while still listed must not be added twice, or it would be steered twice
    // in a frame.
    if (std::ranges::find(playing, source, &Ref<SoundEmitter>::Get) == playing.end()) playing.emplace_back(source);
}

} // namespace Engine::Audio
