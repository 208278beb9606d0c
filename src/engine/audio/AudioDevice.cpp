#include "engine/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

#include "engine/audio/Mixer.h"
#include "engine/audio/Samples.h"
#include "engine/base/Error.h"

namespace Engine {
namespace {

/// 23 ms: short enough for a tap to feel answered, long enough for a busy phone.
constexpr int BufferFrames = 1024;

void Fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<int16_t*>(stream), static_cast<size_t>(bytes) / sizeof(int16_t)});
}

} // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open(Mixer& mixer) {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // No change of format is allowed: SDL converts to whatever the card wants.
    if (hasDriver && Mix_OpenAudioDevice(SampleRate, AUDIO_S16SYS, 2, BufferFrames, nullptr, 0) == 0)
        return std::unique_ptr<AudioDevice>(new AudioDevice(mixer));

    Warn(std::string("no sound device, so the game is silent: ") + SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

AudioDevice::AudioDevice(Mixer& mixer) : _mixer(mixer) {
    SetPaused(false);
}

AudioDevice::~AudioDevice() {
    SetPaused(true);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL_mixer's channels can neither change pitch nor limit their sum, so our mix goes in as one stream.
void AudioDevice::SetPaused(bool paused) {
    Mix_HookMusic(paused ? nullptr : Fill, &_mixer);
}

} // namespace Engine
