#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/render/DrawStats.h"
#include "engine/render/Picture.h"
#include "engine/render/Window.h"

namespace Engine {

/// Draws the scene through the main camera, and the UI over it, at the size of `Screen`. Drawing changes nothing in
/// the game.
class Display {
public:
    /// One that is not shown draws into memory. Throws an `Error` when it cannot be had.
    Display(const std::string& title, bool shown);
    ~Display();

    /// A frame as a player gets it, finished by the time the call returns.
    DrawStats Draw();
    /// A frame with smooth edges, whatever that costs.
    Picture Capture();
    const DrawStats& LastStats() const { return _stats; }

    /// Shows where the scene has no sky.
    Color background{0.93f, 0.89f, 0.82f};

private:
    struct Painters;

    void Paint();

    Window _window;
    bool _shown;
    std::unique_ptr<Painters> _painters;
    DrawStats _stats;
};

} // namespace Engine
