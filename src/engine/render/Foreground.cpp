/*
 * Scales world matrices about the eye: a point 2 m away is drawn 0.5 m away on the same line of
 * sight.
 */
#include "engine/render/Foreground.h"

namespace Engine {

Mat4 Foreground::Place(const SceneObject& object, Vec3 eye) {
    constexpr float Nearness = 0.25f;
    for (const Foreground* foreground : Roster<Foreground>::All()) {
        if (!object.IsUnder(foreground->Object())) continue;
        return PoseMatrix(eye * (1 - Nearness), Quat(), Vec3(Nearness)) * object.WorldMatrix();
    }
    return object.WorldMatrix();
}

} // namespace Engine
