#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/RunningRoutine.h"

namespace Engine {

/// Owns the objects and runs their passes. The engine's side of `Scene`; the game has no use for it.
class SceneState {
public:
    static SceneState& Current();

    /// Not active, and no hook runs, until its tree is refreshed.
    SceneObject* CreateDormant(std::string name, SceneObject* parent);
    /// Runs the hooks of a tree made by `CreateDormant`.
    void Wake(SceneObject& object);
    void DestroyLater(SceneObject& object) { _doomedObjects.emplace_back(&object); }
    void DestroyLater(Component& component) { _doomedComponents.emplace_back(&component); }
    /// Puts a component that has just been enabled down for its start and its passes.
    void Schedule(Component& component);

    std::vector<SceneObject*>& Roots() { return _roots; }
    RoutineScheduler& Routines() { return _routines; }
    int ObjectCount() const { return _objectCount; }

    void RunStarts();
    void RunFixedUpdate() { RunPass(Component::FixedPass, &Component::FixedUpdate); }
    void RunUpdate() { RunPass(Component::UpdatePass, &Component::Update); }
    void RunLateUpdate() { RunPass(Component::LatePass, &Component::LateUpdate); }
    void RunDestruction();
    /// Frees everything without running a hook.
    void Clear();

private:
    void RunPass(Component::Pass pass, void (Component::*hook)());
    void Retire(Component& component);
    void Delete(SceneObject* object);

    std::vector<SceneObject*> _roots;
    int _objectCount = 0;
    RoutineScheduler _routines;
    std::vector<Ref<Component>> _starting;
    std::vector<Ref<Component>> _ticking;
    std::vector<Ref<SceneObject>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

} // namespace Engine
