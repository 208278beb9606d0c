/*
 * Runs one worker thread that takes turns between calling the feed callback and making one waiting
 * recording. Add and Hurry change the queue under the mutex, which Work lets go during both jobs,
 * so callers do not wait for a synthesis.
 */
#include "engine/audio/Recorder.h"

#include <chrono>

#include "engine/audio/Recording.h"

namespace Engine {
namespace {

/// A stream holds three quarters of a second, so this keeps it well filled.
constexpr std::chrono::milliseconds FeedEvery{50};

} // namespace

Recorder::Recorder(std::function<void()> feed)
    : _feed(std::move(feed)), _thread([this](const std::stop_token& stop) { Work(stop); }) {}

void Recorder::Add(std::shared_ptr<Recording> recording) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(recording));
    _added.notify_one();
}

void Recorder::Hurry(const std::shared_ptr<Recording>& recording) {
    const std::scoped_lock lock(_mutex);
    if (std::erase(_waiting, recording) > 0) _waiting.push_front(recording);
}

void Recorder::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (!stop.stop_requested()) {
        lock.unlock();
        _feed();
        lock.lock();
        // False when 50 ms pass with nothing waiting, so the streams are fed again even while no
        // recording comes in.
        if (!_added.wait_for(lock, stop, FeedEvery, [this] { return !_waiting.empty(); })) continue;
        const std::shared_ptr<Recording> recording = _waiting.front();
        _waiting.pop_front();
        lock.unlock();
        recording->Make();
        lock.lock();
    }
}

} // namespace Engine
