#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Engine {

class Recording;
class Stream;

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

    /// Synthesises, here and now, whatever a voice is still waiting for, and fills the streams.
    void MakeRecordings();
    /// Keeps the streamed voices' sound ahead of the device. Any thread but the device's.
    void Feed();
    /// Fills `stereo` with the next frames.
    void Mix(std::span<int16_t> stereo);

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<Recording> recording;
        std::shared_ptr<Stream> stream;
        Controls controls;
        float left = 0;
        float right = 0;
        double frame = 0;
        bool stopping = false;

        /// Glides its gains a step towards its controls, adds the sound between two frames at its place, and
        /// moves on.
        template <typename Value>
        void Blend(float* sum, const Value* now, const Value* next);
    };

    /// Each returns whether the voice has more to play.
    bool Add(Voice& voice);
    bool AddStreamed(Voice& voice);

    std::mutex _mutex;
    std::vector<Voice> _voices;
    std::vector<float> _sum;
    VoiceId _lastId = 0;
    float _limit = 1;
};

} // namespace Engine
