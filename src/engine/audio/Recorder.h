#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine {

class Recording;

/// Synthesises recordings on a thread of its own, so that neither start-up nor a frame waits.
class Recorder {
public:
    Recorder();

    void Add(std::shared_ptr<Recording> recording);
    /// Makes it the next one, if it is still waiting.
    void Hurry(const std::shared_ptr<Recording>& recording);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _added;
    std::deque<std::shared_ptr<Recording>> _waiting;
    std::jthread _thread;
};

} // namespace Engine
