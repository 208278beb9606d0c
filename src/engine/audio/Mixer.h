#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

class Recording;

/// Adds up the clips that are sounding and keeps the sum from clipping.
/// The game's thread steers it while the device's thread calls Mix.
class Mixer {
public:
    using VoiceId = uint64_t;

    struct Controls {
        float left = 1;
        float right = 1;
        float pitch = 1;
        bool loop = false;
    };

    /// Plays from `seconds` on. A recording that is still being synthesised starts as soon as it is ready.
    VoiceId Start(std::shared_ptr<Recording> recording, const Controls& controls, double seconds);
    void Steer(VoiceId id, const Controls& controls);
    /// Fades over a few milliseconds, since a plain cut would click.
    void Stop(VoiceId id);

    /// Synthesises, here and now, whatever a voice is still waiting for.
    void MakeRecordings();
    /// Fills `stereo` with the next frames.
    void Mix(std::span<int16_t> stereo);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<Recording> recording;
        Controls controls;
        float left = 0;
        float right = 0;
        double frame = 0;
        bool stopping = false;
    };

    /// Returns whether the voice has more to play.
    bool Add(Voice& voice);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<float> _sum;
    VoiceId _lastId = 0;
    float _limit = 1;
};

} // namespace Engine
