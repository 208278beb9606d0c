#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <string>

struct SDL_Window;

namespace Engine {

/// The platform's window with a current OpenGL ES 3.0 context. One that is not shown needs no display.
class Window {
public:
    /// Throws an `Error` when there is no display to show it on, or no such context.
    Window(const std::string& title, glm::ivec2 size, bool shown);

    glm::ivec2 PixelSize() const;
    /// Whether the processor does the drawing, so that multisampling would cost too much.
    bool IsSoftware() const { return _software; }
    void Present();

private:
    /// Holds the video system for as long as the window lives, or its constructor runs.
    struct Video {
        explicit Video(bool shown);
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    bool Open(const std::string& title, glm::ivec2 size, int samples);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    bool _software = false;
};

} // namespace Engine
