/*
 * Finds objects by the end of their path, gives points on their colliders and strips tags from
 * text. Searches cover active objects only and return the nearest to the camera first, so callers
 * can take the front one.
 */
#include "playtest/Finding.h"

#include <fmt/core.h>

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "playtest/Stuck.h"

using namespace Engine;

namespace Playtest {
namespace {

void CollectNamed(const std::vector<SceneObject*>& objects, std::string_view name, std::vector<SceneObject*>& found) {
    for (SceneObject* object : objects) {
        // Skips the children too, so nothing below an inactive object is found.
        if (!object->IsActive()) continue;
        if (IsNamed(*object, name)) found.push_back(object);
        CollectNamed(object->Children(), name, found);
    }
}

} // namespace

bool IsNamed(const SceneObject& object, std::string_view name) {
    if (!name.ends_with(object.Name())) return false;
    // The slash in front of both makes only whole path parts match: "Buttons/Jump" fits
    // "HUD/Buttons/Jump" but not "MyButtons/Jump".
    return ('/' + object.Path()).ends_with(name.starts_with('/') ? std::string(name) : '/' + std::string(name));
}

std::vector<SceneObject*> ObjectsNamed(std::string_view name) {
    std::vector<SceneObject*> found;
    CollectNamed(Scene::Roots(), name, found);
    if (found.empty()) throw Stuck(fmt::format("there is no active object '{}'", name));
    Vec3 eye = Camera::Main() ? Camera::Main()->Object()->Position() : Vec3(0);
    // Being stable, the sort keeps objects at equal distance in scene order.
    std::ranges::stable_sort(found, {}, [eye](SceneObject* object) { return glm::distance(eye, object->Position()); });
    return found;
}

std::vector<Vec3> SpotsOn(const SceneObject& object, LayerMask layers) {
    std::vector<Bounds> boxes;
    for (const Collider* collider : object.GetAllInChildren<Collider>())
        if (collider->IsRunning() && layers.Contains(collider->Object()->Layer()))
            boxes.push_back(collider->WorldBounds());

    std::vector<Vec3> spots;
    for (const Bounds& box : boxes) spots.push_back(box.center);
    // Centres come first, then points towards the top, the sides and the bottom. The factor 0.7
    // keeps each inside its box: a half height of 1 puts the top spot 0.7 above the centre.
    for (Vec3 lean : {Vec3(0, 1, 0),
                      {1, 1, 0},
                      {-1, 1, 0},
                      {0, 1, 1},
                      {0, 1, -1},
                      {1, 0, 0},
                      {-1, 0, 0},
                      {0, 0, 1},
                      {0, 0, -1},
                      {0, -1, 0}})
        for (const Bounds& box : boxes) spots.push_back(box.center + lean * box.Extents() * 0.7f);
    return spots;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    bool inTag = false;
    for (char c : text) {
        // Neither bracket is copied, so "<b>Hi</b>" gives "Hi"; a '<' that is never closed drops
        // the rest of the text.
        if (c == '<' || c == '>')
            inTag = c == '<';
        else if (!inTag)
            plain += c;
    }
    return plain;
}

} // namespace Playtest
