#pragma once

#include <optional>
#include <vector>

#include "engine/math/Math.h"

namespace Engine {

/// A way over the navigation mesh: its start, each point where it bends, and its end.
struct NavPath {
    std::vector<Vec3> corners;
};

/// Questions about the navigation mesh, which `NavArea`s describe and settings/navigation.json tunes.
namespace Navigation {

/// None if the mesh comes no nearer than `maxDistance`.
std::optional<Vec3> NearestPoint(Vec3 point, float maxDistance);
/// Ends that are off the mesh count as the nearest points on it. False, with no corners, if there is no way.
bool FindPath(Vec3 from, Vec3 to, NavPath& path);

/// For the application's frame.
void Step(float seconds);

} // namespace Navigation
} // namespace Engine
