#pragma once

#include <memory>

namespace Engine {

class Mixer;

/// The sound card, playing whatever a mixer makes for as long as this lives.
class AudioDevice {
public:
    /// Null, with a line on standard error, when there is none.
    static std::unique_ptr<AudioDevice> Open(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// Paused, the mixer is not asked for more, so every sound goes on later from where it was.
    void SetPaused(bool paused);

private:
    explicit AudioDevice(Mixer& mixer);

    Mixer& _mixer;
};

} // namespace Engine
