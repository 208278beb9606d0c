#pragma once

#include <cstdint>
#include <set>
#include <vector>

union SDL_Event;

namespace Engine {

/// Turns a window's events into `Input`: fingers, the left mouse button as one more finger, and keys.
class WindowInput {
public:
    void Handle(const SDL_Event& event);

private:
    void HandleFinger(const SDL_Event& event);
    void HandleMouse(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);

    /// The device's names for the fingers that are down; a finger's number is its place here plus one.
    std::vector<int64_t> _fingers;
    std::set<int> _heldKeys;
};

} // namespace Engine
