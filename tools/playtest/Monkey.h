#pragma once

#include <array>

#include "engine/math/Random.h"
#include "playtest/Pilot.h"

namespace Playtest {

/// Taps, drags and holds at random with up to three fingers, mostly on controls and on what is near.
/// It has chance of its own, so that it does not disturb the game's.
class Monkey {
public:
    Monkey(Pilot& pilot, uint64_t seed) : _pilot(pilot), _chance(seed) {}

    void Play(float seconds);

private:
    struct Gesture {
        Vec2 from, to;
        float travelTime = 0;
        /// Until the finger lifts, and until it is free again.
        float downTime = 0, endTime = 0;
        float age = 0;
    };

    Gesture NextGesture(int finger);
    void Advance(int finger);
    void Wander();
    Vec2 AnyPoint();
    Vec2 PointOnAControl();
    Vec2 PointOnSomethingNear();
    template <class T>
    const T& OneOf(const std::vector<T>& list) {
        return list[_chance.Range(0, static_cast<int>(list.size()))];
    }

    Pilot& _pilot;
    Engine::RandomStream _chance;
    std::array<Gesture, 3> _gestures;
};

} // namespace Playtest
