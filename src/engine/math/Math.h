#pragma once

// Metres and degrees, left-handed: x right, y up, z forward. Vectors start at zero, rotations at identity.

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace Axis {
inline const Vec3 Right{1, 0, 0}, Left{-1, 0, 0};
inline const Vec3 Up{0, 1, 0}, Down{0, -1, 0};
inline const Vec3 Forward{0, 0, 1}, Back{0, 0, -1};
} // namespace Axis

inline constexpr float Pi = 3.14159265358979f;

inline float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
/// The shortest turn from one angle to another, in -180..180.
float ShortestTurn(float from, float to);

/// The zero vector stays zero.
Vec3 Normalized(Vec3 vector);
/// The vector without its height.
inline Vec3 Flat(Vec3 vector) {
    return {vector.x, 0, vector.z};
}
Vec3 ClampLength(Vec3 vector, float maxLength);
Vec3 SteppedTowards(Vec3 from, Vec3 to, float maxDistance);
float AngleBetween(Vec3 a, Vec3 b);

/// Turns about z, then x, then y. Positive x looks down, positive y turns right.
Quat FromEuler(Vec3 degrees);
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Identity for a zero direction.
Quat RotationFacing(Vec3 forward, Vec3 up = Axis::Up);
/// Along the shorter arc; `t` is clamped to 0..1.
Quat Slerp(Quat from, Quat to, float t);
float AngleBetween(Quat a, Quat b);
Quat TurnedTowards(Quat from, Quat to, float maxDegrees);

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale);

} // namespace Engine
