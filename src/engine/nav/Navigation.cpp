/*
 * Passes questions on to the scene's navigation world, which the first of them builds. The frame's
 * step never builds it.
 */
#include "engine/nav/Navigation.h"

#include "engine/nav/NavWorld.h"

namespace Engine::Navigation {

std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance) {
    const auto nearest = NavWorld::Current().Nearest(point);
    if (!nearest || glm::distance(nearest->position, point) > maxDistance) return std::nullopt;
    return nearest->position;
}

bool FindPath(Vec3 from, Vec3 to, NavPath& path) {
    return NavWorld::Current().FindPath(from, to, path);
}

void Step(float seconds) {
    // Walkers divide by the seconds to get their velocity, so a step of 0 must not reach them.
    if (seconds > 0 && NavWorld::IsBuilt()) NavWorld::Current().Step(seconds);
}

} // namespace Engine::Navigation
