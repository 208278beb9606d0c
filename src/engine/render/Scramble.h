#pragma once

#include <cstdint>

#include "engine/math/Math.h"

namespace Engine {

/// Numbers that look random and follow from a seed, for looks alone: drawing must not use up the game's chance.
class Scramble {
public:
    explicit Scramble(uint32_t seed) : _state(seed * 0x85EBCA6Bu) {}

    /// In 0..1.
    float Next() {
        uint32_t bits = _state += 0x9E3779B9u;
        bits = (bits ^ bits >> 16) * 0x7FEB352Du;
        bits = (bits ^ bits >> 15) * 0x846CA68Bu;
        return static_cast<float>(bits >> 8) / (1 << 24);
    }
    /// In -1..1.
    float Signed() { return Next() * 2 - 1; }
    float Between(Vec2 range) { return glm::mix(range.x, range.y, Next()); }
    Vec3 InCube() { return Vec3{Signed(), Signed(), Signed()}; }

private:
    uint32_t _state;
};

} // namespace Engine
