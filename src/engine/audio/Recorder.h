#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine {

class Recording;

/// Synthesises recordings on a thread of its own, the shortest first, so that neither start-up nor a frame waits.
class Recorder {
public:
    Recorder();

    void Add(std::shared_ptr<Recording> recording);

private:
    void Work(const std::stop_token& stop);

    std::mutex _mutex;
    std::condition_variable_any _added;
    std::vector<std::shared_ptr<Recording>> _waiting;
    std::jthread _thread;
};

} // namespace Engine
