/*
 * Small vector and angle calculations without any state.
 */
#include "core/common/MyMath.h"

namespace MyMath::Math {

using Engine::Vec3;

Vec3 RoundVector3(Vec3 vector, int decimalCount) {
    float factor = 1;
    for (int i = 0; i < decimalCount; ++i) factor *= 10;
    // For 1.236 and two decimals: 123.6 + 0.5 is 124.1, cut to 124, giving 1.24.
    return glm::trunc(vector * factor + 0.5f) / factor;
}

Vec3 CalculateBezierPoint(Vec3 p0, Vec3 p1, Vec3 p2, float progress) {
    const float rest = 1 - progress;
    return rest * rest * p0 + 2 * rest * progress * p1 + progress * progress * p2;
}

bool CheckFront(Vec3 forward, Vec3 fromPosition, Vec3 toPosition) {
    return glm::dot(forward, Engine::Normalized(toPosition - fromPosition)) > 0;
}

float GetAngleFromEuler(float eulerAngle) {
    // 270 becomes -90; exactly 180 stays.
    return eulerAngle > 180 ? eulerAngle - 360 : eulerAngle;
}

} // namespace MyMath::Math
