#include "engine/audio/Recorder.h"

#include <algorithm>

#include "engine/audio/Recording.h"

namespace Engine {

Recorder::Recorder() : _thread([this](const std::stop_token& stop) { Work(stop); }) {}

void Recorder::Add(std::shared_ptr<Recording> recording) {
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(recording));
    _added.notify_one();
}

void Recorder::Work(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    while (_added.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        const auto shortest = std::ranges::min_element(_waiting, {}, &Recording::Length);
        const std::shared_ptr<Recording> recording = *shortest;
        _waiting.erase(shortest);
        lock.unlock();
        recording->Make();
        lock.lock();
    }
}

} // namespace Engine
