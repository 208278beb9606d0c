#pragma once

#include <memory>

#include "engine/app/Options.h"

namespace Engine {

class Display;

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
    /// The window of a live run. Any other run gets an unseen one here, when it first wants to draw.
    Engine::Display& Display();

private:
    void Start(const Options& options);
    void Quit();

    std::unique_ptr<Engine::Display> _display;
};

} // namespace Engine
