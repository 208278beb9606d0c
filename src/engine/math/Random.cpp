/*
 * Draws numbers from a 64-bit state, and forwards the Random functions to one stream shared by the
 * application. Reseeding replaces that stream, so the same seed and calls repeat the same results.
 */
#include "engine/math/Random.h"

#include "engine/base/Static.h"

namespace Engine {

// SplitMix64: neighbouring seeds give unrelated streams.
uint32_t RandomStream::Bits() {
    // Only this step changes the state; the mixing below works on a copy.
    uint64_t z = _state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return static_cast<uint32_t>((z ^ z >> 31) >> 32);
}

int RandomStream::Range(int min, int max) {
    if (max <= min) return min;
    // Scales 32 random bits to the span: for 0 to 6, bits of 0x80000000 give 3, and max is never
    // reached. The 64-bit span cannot overflow.
    return static_cast<int>(min + static_cast<int64_t>(Bits() * static_cast<uint64_t>(int64_t{max} - min) >> 32));
}

Vec2 RandomStream::InDisc() {
    while (true) {
        Vec2 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        // Points in the corners are drawn again, which keeps the disc evenly filled.
        if (glm::dot(point, point) <= 1) return point;
    }
}

Vec3 RandomStream::InBall() {
    while (true) {
        Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

void Random::Seed(uint64_t seed) {
    Static<RandomStream>() = RandomStream(seed);
}
float Random::Value() {
    return Static<RandomStream>().Value();
}
float Random::Range(float min, float max) {
    return Static<RandomStream>().Range(min, max);
}
int Random::Range(int min, int max) {
    return Static<RandomStream>().Range(min, max);
}
Vec3 Random::InBall() {
    return Static<RandomStream>().InBall();
}

} // namespace Engine
