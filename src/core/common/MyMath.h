#pragma once

#include "engine/math/Math.h"

namespace MyMath::Math {

/// Adds a half and cuts towards zero, so negative values round up: -1.236 becomes -1.23.
Engine::Vec3 RoundVector3(Engine::Vec3 vector, int decimalCount);

/// The quadratic curve from p0 to p2 that leans towards p1. `progress` is not clamped.
Engine::Vec3 CalculateBezierPoint(Engine::Vec3 p0, Engine::Vec3 p1, Engine::Vec3 p2, float progress);

/// Whether `toPosition` lies strictly ahead of `fromPosition`.
bool CheckFront(Engine::Vec3 forward, Engine::Vec3 fromPosition, Engine::Vec3 toPosition);

/// From 0..360 to -180..180.
float GetAngleFromEuler(float eulerAngle);

template <class Number>
constexpr Number Abs(Number value) {
    return value < 0 ? -value : value;
}

} // namespace MyMath::Math
