/*
 * Runs a game in real time: options are completed from the command line, an Application is built
 * from them, and a loop drives it until the player quits. Each round first drains the window's
 * events, then steps the game by the time since the last round, draws, and sleeps until the next
 * frame is due. Going to the background stops the rounds by blocking on events. Exceptions from
 * any of this end up in PlayLive, which turns them into an exit code.
 */
#include "engine/app/Live.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "engine/app/Application.h"
#include "engine/app/Platform.h"
#include "engine/audio/Audio.h"
#include "engine/base/Error.h"
#include "engine/input/WindowInput.h"
#include "engine/render/Display.h"

namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

// SDL creates the folder if need be and hands over a buffer that must go back through SDL_free.
// The returned string is a copy, made before the buffer is released.
std::string UserDataFolder(const std::string& name) {
    std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath(nullptr, name.c_str()), SDL_free);
    if (!folder) throw Error(std::string("cannot make the data folder: ") + SDL_GetError());
    return folder.get();
}

/// Feeds the window's events and the wall clock to an application.
class FrameLoop {
public:
    explicit FrameLoop(Application& application) : _application(application) {}

    void Run() {
        while (HandleEvents()) {
            auto now = Clock::now();
            // The exchange reads the old time and stores the new one together, so no time is lost
            // or counted twice between frames.
            _application.Step(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
            _application.Display().Draw();
            WaitForNextFrame();
        }
    }

private:
    /// False when the player quits. Does not return while the game is in the background.
    bool HandleEvents() {
        SDL_Event event;
        while (_inBackground ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return false;
            _input.Handle(event);
            // The window part of the event union means something only for window events, so other
            // types count as NONE.
            int window = event.type == SDL_WINDOWEVENT ? event.window.event : int{SDL_WINDOWEVENT_NONE};
            if (event.type == SDL_APP_WILLENTERBACKGROUND || window == SDL_WINDOWEVENT_MINIMIZED) SetInBackground(true);
            if (event.type == SDL_APP_DIDENTERFOREGROUND || window == SDL_WINDOWEVENT_RESTORED ||
                window == SDL_WINDOWEVENT_MAXIMIZED || window == SDL_WINDOWEVENT_SHOWN)
                SetInBackground(false);
        }
        return true;
    }

    void SetInBackground(bool inBackground) {
        // Several events can report the same change, such as a minimise on top of a background
        // notice; only the first one acts.
        if (std::exchange(_inBackground, inBackground) == inBackground) return;
        Audio::SetPaused(inBackground);
        // Restarting the clock keeps the time spent away out of the next Step.
        _lastFrame = Clock::now();
    }

    // Frames are due on a fixed beat, so that oversleeping does not add up; a late one starts the beat anew.
    void WaitForNextFrame() {
        // At 60 frames per second the period is 16,666,666 ns. The lower bound of 1 keeps a zero
        // rate from dividing by zero.
        auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / std::max(Platform::TargetFrameRate(), 1);
        _nextFrame = std::max(_nextFrame + period, Clock::now());
        std::this_thread::sleep_until(_nextFrame);
    }

    Application& _application;
    WindowInput _input;
    Clock::time_point _lastFrame = Clock::now();
    // Initialised from _lastFrame, so it must stay declared after it.
    Clock::time_point _nextFrame = _lastFrame;
    bool _inBackground = false;
};

} // namespace

int PlayLive(Options options, const std::vector<std::string>& arguments) {
    try {
        ParseOptions(arguments, options, "[--data-dir DIR] [--size WxH] [--dev]");
        // Only a run without --data-dir gets the per-user folder, so this has to follow the
        // parsing.
        if (options.dataFolder.empty()) options.dataFolder = UserDataFolder(options.name);
        options.seed = std::random_device()();
        options.live = true;
        Application application(options);
        FrameLoop(application).Run();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", options.name.c_str(), error.what());
        return 1;
    }
}

} // namespace Engine
