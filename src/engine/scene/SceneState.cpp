/*
 * Drives the hooks of the scene's components and takes objects apart. Settle feeds components in
 * through Schedule; RunPass first runs outstanding starts, then one hook across the ticking list.
 * Doomed components and objects wait in lists until RunDestruction disables, retires and deletes
 * them.
 */
#include "engine/scene/SceneState.h"

#include "engine/base/Static.h"

namespace Engine {

SceneState& SceneState::Current() {
    return Static<SceneState>();
}

SceneObject* SceneState::CreateDormant(std::string name, SceneObject* parent) {
    auto* object = new SceneObject(std::move(name));
    object->_parent = parent;
    object->Siblings().push_back(object);
    ++_objectCount;
    return object;
}

void SceneState::Wake(SceneObject& object) {
    object.RefreshActive();
}

void SceneState::Schedule(Component& component) {
    // Switching off and on again before the start queues a component twice; the `_started` check
    // in RunStarts lets only one entry through.
    if (!component._started) _starting.emplace_back(&component);
    if (component._passes && !std::exchange(component._listed, true)) _ticking.emplace_back(&component);
}

void SceneState::RunStarts() {
    // By index: a start may enable more components.
    for (size_t i = 0; i < _starting.size(); ++i) {
        Component* component = _starting[i];
        if (component && component->_running && !std::exchange(component->_started, true)) component->OnStart();
    }
    _starting.clear();
}

void SceneState::RunPass(Component::Pass pass, void (Component::*hook)()) {
    RunStarts();
    // Components enabled by a hook in this loop are appended past `count`, so they wait for the
    // next pass, which runs their start first.
    for (size_t i = 0, count = _ticking.size(); i < count; ++i) {
        Component* component = _ticking[i];
        if (component && component->_running && component->_started && component->_passes & pass) (component->*hook)();
    }
    std::erase_if(_ticking, [](Component* component) {
        // Clearing the flag along with the entry lets Schedule list the component again when it is
        // next enabled.
        if (component) component->_listed = component->_running && component->_passes;
        return !component || !component->_listed;
    });
}

void SceneState::RunDestruction() {
    // Hooks run in here may doom more, which land in the emptied lists and are handled by another
    // round.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (!component) continue;
            component->SetEnabled(false);
            Retire(*component);
            auto& siblings = component->_object->_components;
            auto at = std::ranges::find(siblings, component.Get(), &std::unique_ptr<Component>::get);
            // Taken out of the list before it is destroyed, so its destructor does not find it
            // among the object's components.
            auto removed = std::move(*at);
            siblings.erase(at);
        }
        for (const auto& object : std::exchange(_doomedObjects, {})) {
            // Null if an earlier entry, such as its parent, took this object with it.
            if (!object) continue;
            object->SetActive(false);
            for (Component* component : object->GetAllInChildren<Component>(true)) Retire(*component);
            Delete(object);
        }
    }
}

void SceneState::Retire(Component& component) {
    // A component whose object was never active had no `OnCreate`, so it gets no `OnDestroy`.
    if (component._created) component.OnDestroy();
    component.StopAllRoutines();
}

void SceneState::Delete(SceneObject* object) {
    while (!object->_children.empty()) Delete(object->_children.back());
    // Shortens the parent's list, which is what ends the loops that delete from its back.
    std::erase(object->Siblings(), object);
    delete object;
    --_objectCount;
}

void SceneState::Clear() {
    // Routines go first, so their coroutine frames are destroyed while the components still exist.
    _routines = {};
    while (!_roots.empty()) Delete(_roots.back());
}

} // namespace Engine
