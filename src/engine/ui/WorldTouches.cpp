/*
 * Finds the object under a screen point by casting a ray from the main camera, limited by the
 * reach and layers set on that camera's component.
 */
#include "engine/ui/WorldTouches.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

namespace Engine {

SceneObject* WorldTouches::ObjectAt(Vec2 point) {
    const Camera* camera = Camera::Main();
    const WorldTouches* touches = camera ? camera->Get<WorldTouches>() : nullptr;
    if (!touches || !touches->IsRunning()) return nullptr;
    // The ray is cast only once a main camera with a running component is found.
    const auto hit = Physics::Raycast(camera->RayThrough(point), touches->_distance, touches->_layerMask);
    return hit ? hit->collider->Object() : nullptr;
}

void WorldTouches::Describe(Fields& fields) {
    fields("layerMask", _layerMask);
    fields("distance", _distance);
}

} // namespace Engine
