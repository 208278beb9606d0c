/*
 * Opens an SDL window with an OpenGL ES 3.0 context in up to three tries: a plain one to learn
 * what does the drawing, then, on graphics hardware, one with multisampling and, if that fails, a
 * plain one again. The video system starts before the window and stops after it, because `_video`
 * is declared first. Failure to get a display or a context ends in an Error.
 */
#include "engine/render/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>
#include <array>
#include <glm/common.hpp>
#include <string_view>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr int Samples = 4;
constexpr int SmallestSide = 240;

// Needs a current context, since glGetString returns null without one.
bool DrawsInSoftware() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [name](const char* mark) { return name.find(mark) != name.npos; });
}

} // namespace

Window::Video::Video(bool shown) {
#ifdef __GLIBC__
    // A software rasteriser takes and frees megabytes in every frame; handing them back each time triples its cost.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
    if (!shown) {
        // Override priority beats a driver named in the environment, which an ordinary hint would
        // not.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL then leaves SIGINT and SIGTERM alone, so Ctrl+C still ends the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
#if defined(__linux__) && !defined(__ANDROID__)
    // Wayland cannot work without this folder, and trying it would print a complaint of its own.
    if (shown && !SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,KMSDRM");
#endif
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Error(std::string("cannot open a display: ") + SDL_GetError());
    // Without a display SDL falls back on drivers that show nothing. They are only for those who ask for them.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // The hint must equal the driver's whole name: asking for "dummy" lets it through, a list that
    // contains it does not.
    if ((driver == "offscreen" || driver == "dummy" || driver == "evdev") && !(asked && driver == asked)) {
        // A constructor that throws gets no destructor call, so the subsystem is closed here.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("cannot open a display: none was found (is DISPLAY or WAYLAND_DISPLAY set?)");
    }
}

Window::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Window::Window(const std::string& title, glm::ivec2 size, bool shown)
    : _video(shown), _window(nullptr, SDL_DestroyWindow), _context(nullptr, SDL_GL_DeleteContext) {
    // The first try stays hidden, so replacing it below causes no flicker.
    bool open = Open(title, shown ? size : glm::ivec2(1), 0);
    _software = open && DrawsInSoftware();
    // Only a context can say what does the drawing, and only a new window can have more samples.
    if (open && shown && !_software) open = Open(title, size, Samples) || Open(title, size, 0);
    if (!open) throw Error(std::string("cannot open a window with OpenGL ES 3.0: ") + SDL_GetError());
    if (!shown) return;
    // Hardware waits for the display's refresh; software is slow enough without waiting.
    SDL_GL_SetSwapInterval(_software ? 0 : 1);
    // The minimum never exceeds the size asked for: 200x600 gives 200x240.
    SDL_SetWindowMinimumSize(_window.get(), std::min(size.x, SmallestSide), std::min(size.y, SmallestSide));
    SDL_ShowWindow(_window.get());
}

bool Window::Open(const std::string& title, glm::ivec2 size, int samples) {
    // The context goes before the window it draws to. Both are gone even if the new attempt fails.
    _context.reset();
    _window.reset();
    const std::pair<SDL_GLattr, int> attributes[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                     {SDL_GL_CONTEXT_MAJOR_VERSION, 3},
                                                     {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                     {SDL_GL_RED_SIZE, 8},
                                                     {SDL_GL_GREEN_SIZE, 8},
                                                     {SDL_GL_BLUE_SIZE, 8},
                                                     {SDL_GL_DEPTH_SIZE, 24},
                                                     {SDL_GL_STENCIL_SIZE, 8},
                                                     {SDL_GL_MULTISAMPLEBUFFERS, samples > 0},
                                                     {SDL_GL_MULTISAMPLESAMPLES, samples}};
    // SDL reads these when it creates the window, so setting them later would have no effect on
    // it.
    for (const auto& [attribute, value] : attributes) SDL_GL_SetAttribute(attribute, value);
    _window.reset(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    return _context != nullptr;
}

glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // Counts pixels, which outnumber window units on a high-density display. At least 1 each way,
    // so callers can divide by it.
    return glm::max(size, 1);
}

void Window::Present() {
    SDL_GL_SwapWindow(_window.get());
}

} // namespace Engine
