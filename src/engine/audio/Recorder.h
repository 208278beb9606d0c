#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

class Recording;

/// Synthesises recordings on a thread of its own, so that neither start-up nor a frame waits. Between them, and
/// every little while, it calls `feed` to keep the streams ahead of the device.
class Recorder {
public:
    explicit Recorder(std::function<void()> feed);

    void Add(std::shared_ptr<Recording> recording);
    /// Makes it the next one, if it is still waiting.
    void Hurry(const std::shared_ptr<Recording>& recording);

private:
    void Work(const std::stop_token& stop);

    std::function<void()> _feed;
    std::mutex _mutex;
    std::condition_variable_any _added;
    std::deque<std::shared_ptr<Recording>> _waiting;
    std::jthread _thread;
};

} // namespace Engine
