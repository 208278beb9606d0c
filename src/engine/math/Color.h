/*
 * Holds a colour as four floats with arithmetic on each channel. Alpha takes part like the others
 * and nothing is clamped, so results can leave 0..1.
 */
#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Math.h"

namespace Engine {

/// Red, green, blue and alpha in 0..1, as they show on screen. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }

    /// "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    // Replaces alpha rather than scaling it.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Two opaque colours differ by alpha 0: White() - Red() is {0, 1, 1, 0}.
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Fades as well as darkens: White() * 0.5f is {0.5, 0.5, 0.5, 0.5}.
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

} // namespace Engine
