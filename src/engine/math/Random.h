#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

/// A stream of chance that is the same on every platform for one seed. Whatever must not disturb the game's
/// course (particles, synthesis, scattered decoration) keeps one of its own.
class RandomStream {
public:
    explicit RandomStream(uint64_t seed = 1) : _state(seed) {}

    uint32_t Bits();
    /// In [0, 1).
    float Value() { return static_cast<float>(Bits() >> 8) / (1 << 24); }
    float Range(float min, float max) { return min + (max - min) * Value(); }
    /// `max` is never drawn; an empty range gives `min`.
    int Range(int min, int max);
    Vec2 InDisc();
    Vec3 InBall();

private:
    uint64_t _state;
};

/// The game's one generator, seeded by the application.
namespace Random {
void Seed(uint64_t seed);
float Value();
float Range(float min, float max);
/// `max` is never drawn; an empty range gives `min`.
int Range(int min, int max);
Vec3 InBall();
} // namespace Random

} // namespace Engine
