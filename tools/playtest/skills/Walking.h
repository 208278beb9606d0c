#pragma once

#include "engine/scene/Layers.h"
#include "playtest/Pilot.h"

/// Getting about by joystick and look drag. The player must be free to walk.
namespace Playtest {

void LookAt(Pilot& pilot, Vec3 point);
/// Round whatever stands in the way, to the nearest walkable point; then looks at `lookAt` if that is given.
void WalkTo(Pilot& pilot, Vec3 destination, std::optional<Vec3> lookAt = std::nullopt);

/// Walks and looks until a ray along the view against `layers`, at most `range` long, meets the target and `until`
/// holds. For aiming what is held.
void AimAt(Pilot& pilot, SceneObject& target, Engine::LayerMask layers, float range,
           const std::function<bool()>& until);
/// Walks and looks until the object, or the interactable that it is part of, has the focus.
void Reach(Pilot& pilot, SceneObject& object);

} // namespace Playtest
