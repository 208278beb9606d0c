#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/audio/synth/Performer.h"

namespace Engine {

class Recording;

/// A streamed recording's sound for one voice, made a little ahead of where the voice has got to. One thread at a
/// time fills it while the mixer reads it.
class Stream {
public:
    /// From `frame` frames into the piece.
    Stream(std::shared_ptr<Recording> recording, size_t frame);

    /// The frame of the piece that it began at.
    size_t Start() const { return _start; }
    /// Makes sound until it is well ahead of the reader. Does nothing until the recording is made.
    void Fill();
    /// Frames made so far, counted from the start.
    size_t Made() const { return _made.load(std::memory_order_acquire); }
    /// The left and right values of a frame that is made and not yet let go, in the units of samples.
    const float* At(size_t frame) const { return &_ring[frame % Capacity * 2]; }
    /// The frames before this one will not be read again.
    void LetGo(size_t frame) { _letGo.store(frame, std::memory_order_release); }

private:
    /// Frames held ahead: three quarters of a second, which outlasts the slowest frame of the game.
    static constexpr size_t Capacity = 32768;
    static constexpr size_t Chunk = 1024;

    std::shared_ptr<Recording> _recording;
    size_t _start;
    std::mutex _filling;
    std::optional<Synth::Performer> _performer;
    float _gain = 0;
    std::vector<float> _ring;
    std::atomic<size_t> _made = 0;
    std::atomic<size_t> _letGo = 0;
};

} // namespace Engine
