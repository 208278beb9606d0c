/*
 * Counts taps that pass the gate and plays them on the first haptic device. The gate and count
 * live apart from the motor, so counting works where no motor is opened.
 */
#include "engine/input/Haptics.h"

#include <SDL.h>

#include "engine/app/Platform.h"
#include "engine/base/Static.h"

namespace Engine::Haptics {
namespace {

constexpr float TapStrength = 0.4f;
constexpr Uint32 TapMilliseconds = 15;

class Motor {
public:
    Motor() : _started(SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0) {
        // Any failure here leaves _rumbles false, and taps then do nothing.
        if (_started && SDL_NumHaptics() > 0) _device = SDL_HapticOpen(0);
        _rumbles = _device && SDL_HapticRumbleInit(_device) == 0;
    }
    ~Motor() {
        // The device has to be closed before its subsystem is shut down.
        if (_device) SDL_HapticClose(_device);
        if (_started) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    }
    Motor(const Motor&) = delete;
    Motor& operator=(const Motor&) = delete;

    void Tap() const {
        if (_rumbles) SDL_HapticRumblePlay(_device, TapStrength, TapMilliseconds);
    }

private:
    bool _started;
    bool _rumbles = false;
    SDL_Haptic* _device = nullptr;
};

struct State {
    std::function<bool()> gate;
    int taps = 0;
};

} // namespace

void Tap() {
    State& state = Static<State>();
    if (state.gate && !state.gate()) return;
    ++state.taps;
    // The motor is made by the first tap of a live run, so other runs never open the device.
    if (Platform::StartOptions().live) Static<Motor>().Tap();
}

void SetGate(std::function<bool()> isOn) {
    Static<State>().gate = std::move(isOn);
}

int TapCount() {
    return Static<State>().taps;
}

} // namespace Engine::Haptics
