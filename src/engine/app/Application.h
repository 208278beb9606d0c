#pragma once

#include "engine/app/Options.h"

namespace Engine {

/// One run of a game, from loading its scene to quitting. A process has one at a time and may start another
/// afterwards. Destroying it runs no game code.
class Application {
public:
    /// Throws an `Error` when the game cannot start.
    explicit Application(const Options& options);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// One frame of that many seconds, without drawing.
    void Step(float seconds);

private:
    void Start(const Options& options);
    void Quit();
};

} // namespace Engine
