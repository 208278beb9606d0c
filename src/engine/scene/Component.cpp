/*
 * Keeps a component's hooks in step with two switches, its own and its object's. Changes to either
 * lead to Settle, which compares the wanted state with `_running` and runs only the hooks that the
 * difference calls for.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneState.h"

namespace Engine {

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // One that is still to be created gets its hooks in its turn.
    if (_created) Settle();
}

void Component::DestroyComponent() {
    if (std::exchange(_doomed, true)) return;
    SceneState::Current().DestroyLater(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_object->IsActive()) return nullptr;
    _hasRoutines = true;
    return SceneState::Current().Routines().Start(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) SceneState::Current().Routines().StopAll(*this);
}

void Component::Settle() {
    // The flag is set before the hook runs, so an `OnCreate` that calls SetEnabled re-enters here
    // without being created twice.
    if (_object->IsActive() && !std::exchange(_created, true)) OnCreate();

    bool shouldRun = _enabled && _object->IsActive();
    if (shouldRun == _running) return;
    _running = shouldRun;
    if (shouldRun) {
        SceneState::Current().Schedule(*this);
        OnEnable();
    } else {
        OnDisable();
    }
}

} // namespace Engine
