#pragma once

#include "engine/assets/Template.h"
#include "engine/scene/Component.h"

/// The one scene: making objects and finding them.
namespace Engine::Scene {

/// Adds the objects of a scene file, such as "scenes/restaurant", and wakes them in their listed order.
void Load(std::string_view resourcePath);

/// An empty, active object.
SceneObject* Create(std::string name, SceneObject* parent = nullptr);

/// A copy of the template, its pose taken as local. If it is active its hooks run inside the call.
SceneObject* Instantiate(const Template& source, SceneObject* parent = nullptr);

const std::vector<SceneObject*>& Roots();
int ObjectCount();

/// By its whole path, such as "Player/Body"; inactive objects count.
SceneObject* Find(std::string_view path);

/// These walk the whole scene: keep the answer.
template <class T>
T* FindFirst(bool includeInactive = false) {
    for (SceneObject* root : Roots())
        if (includeInactive || root->IsSwitchedOn())
            if (T* found = root->GetInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
    std::vector<T*> all;
    for (SceneObject* root : Roots())
        if (includeInactive || root->IsSwitchedOn()) root->CollectBelow(all, includeInactive);
    return all;
}

} // namespace Engine::Scene
