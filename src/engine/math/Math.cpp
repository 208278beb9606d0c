/*
 * Implements the vector, angle and rotation helpers, with angles in degrees at the interface and
 * radians inside. The functions are pure and build on each other: Normalized guards the zero
 * vector for the rest, and TurnedTowards combines AngleBetween and Slerp.
 */
#include "engine/math/Math.h"

namespace Engine {
namespace {

constexpr float Tiny = 1e-5f;

float WrapDegrees(double radians) {
    double degrees = glm::degrees(radians);
    // Rounding noise just below zero must not read as a full turn.
    if (std::abs(degrees) < 1e-4) return 0;
    // A quarter turn back, -90, reads as 270.
    return static_cast<float>(degrees < 0 ? degrees + 360 : degrees);
}

} // namespace

float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float ShortestTurn(float from, float to) {
    // From 350 to 10 the difference is -340, and the remainder is 20.
    return std::remainder(to - from, 360.0f);
}

Vec3 Normalized(Vec3 vector) {
    float length = glm::length(vector);
    return length > Tiny ? vector / length : Vec3(0);
}

Vec3 ClampLength(Vec3 vector, float maxLength) {
    float length = glm::length(vector);
    return length > maxLength ? vector * (maxLength / length) : vector;
}

Vec3 SteppedTowards(Vec3 from, Vec3 to, float maxDistance) {
    // Returning the target itself makes the last step land on it exactly, without overshoot.
    return glm::distance(from, to) <= maxDistance ? to : from + Normalized(to - from) * maxDistance;
}

float AngleBetween(Vec3 a, Vec3 b) {
    // atan2 stays accurate near 0 and 180 degrees, where acos does not, and needs no unit vectors.
    return glm::degrees(std::atan2(glm::length(glm::cross(a, b)), glm::dot(a, b)));
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat FromEuler(Vec3 degrees) {
    // The rightmost factor applies first: z, then x, then y.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Rounding can push the entry just past 1, where asin would give not-a-number.
    double pitch = std::asin(std::clamp(-m[2][1], -1.0, 1.0));
    // Looking straight up or down, yaw and roll are the same turn: give all of it to yaw.
    if (std::abs(m[2][1]) > 0.9999999) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2][0], m[2][2])), WrapDegrees(std::atan2(m[0][1], m[1][1]))};
}

Quat RotationFacing(Vec3 forward, Vec3 up) {
    Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // Forward runs along up, so another helper axis is needed. Looking straight up, z cross
    // Forward gives Right.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.y) > 0.9f ? Axis::Forward : Axis::Down));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

float AngleBetween(Quat a, Quat b) {
    Quat turn = glm::conjugate(a) * b;
    // A quaternion and its negative are the same rotation; the absolute value picks the shorter
    // turn, 0 to 180.
    return glm::degrees(2 * std::atan2(glm::length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Quat TurnedTowards(Quat from, Quat to, float maxDegrees) {
    float angle = AngleBetween(from, to);
    // With 90 degrees to go and 30 allowed, t is a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

Mat4 PoseMatrix(Vec3 position, Quat rotation, Vec3 scale) {
    glm::mat3 axes = glm::mat3_cast(rotation);
    // Columns are the scaled axes, then the position: points are scaled, rotated, then moved.
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace Engine
