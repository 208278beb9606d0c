#pragma once

#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"

/// Reading the scene to decide where to touch.
namespace Playtest {

/// By its whole path or the end of it.
bool IsNamed(const Engine::SceneObject& object, std::string_view name);
/// The active objects of that name, the nearest to the camera first; `Stuck` if there is none.
std::vector<Engine::SceneObject*> ObjectsNamed(std::string_view name);

/// Points inside the object's live colliders on those layers, the middles first.
std::vector<Engine::Vec3> SpotsOn(const Engine::SceneObject& object, Engine::LayerMask layers);

/// A label's text as it reads.
std::string WithoutTags(std::string_view text);

} // namespace Playtest
