#include "engine/audio/Recorder.h"

#include "engine/audio/Recording.h"

namespace Engine {

Recorder::Recorder() : _thread([this](const std::stop_token& stop) { Work(stop); }) {}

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
    while (_added.wait(lock, stop, [this] { return !_waiting.empty(); }) && !stop.stop_requested()) {
        const std::shared_ptr<Recording> recording = _waiting.front();
        _waiting.pop_front();
        lock.unlock();
        recording->Make();
        lock.lock();
    }
}

} // namespace Engine
