/*
 * Renders a streamed recording chunk by chunk into a ring that the mixer reads without taking the
 * lock.
 */
#include "engine/audio/Stream.h"

#include "engine/audio/Recording.h"

namespace Engine {

Stream::Stream(std::shared_ptr<Recording> recording, size_t frame)
    : _recording(std::move(recording)), _start(frame), _ring(Capacity * 2) {}

void Stream::Fill() {
    const std::scoped_lock lock(_filling);
    if (!_recording->IsMade()) return;
    if (!_performer) {
        _performer.emplace(_recording->Score(), _start);
        _gain = _recording->Gain() * Samples::FullScale;
    }
    // Capacity is a whole number of chunks, so that none of them wraps round.
    size_t made = _made.load(std::memory_order_relaxed);
    // An untouched ring takes 32 chunks of 1024 frames; the next one waits until 1024 frames have
    // been let go.
    while (made + Chunk <= _letGo.load(std::memory_order_acquire) + Capacity) {
        const std::span part(&_ring[made % Capacity * 2], Chunk * 2);
        _performer->Play(part);
        for (float& value : part) value *= _gain;
        made += Chunk;
        // Stored last, so a reader that sees the new count also sees the scaled values.
        _made.store(made, std::memory_order_release);
    }
}

} // namespace Engine
