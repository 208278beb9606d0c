#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Collider;
class Fields;
struct Collision;

/// A behaviour or capability of a scene object. Every field from data is set before any hook runs.
class Component : public Tracked {
public:
    SceneObject* Object() const { return _object; }
    /// A component on the same object.
    template <class T>
    T* Get() const {
        return _object->Get<T>();
    }

    /// The component's own switch; "enabled" in data.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Between `OnEnable` and `OnDisable`: switched on, on an active object.
    bool IsRunning() const { return _running; }
    /// Takes this component off its object at the end of the frame. Searches pass it over from now on.
    void DestroyComponent();
    bool IsDoomed() const { return _doomed; }

    /// Runs it at once to its first wait; nothing happens on an inactive object. Deactivating the object stops
    /// it, switching the component off does not.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Names the fields that data may set and the operations that it may bind (assets/Fields.h), and does
    /// nothing else. An override calls its base's first.
    virtual void Describe(Fields&) {}

    // Contacts reach the components on a collider's object and on its rigid body's object.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// An override must not call this: it marks the component as one that need not be told again.
    virtual void OnTriggerStay(Collider& /*other*/) { _hearsStay = false; }
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(const Collision&) {}

protected:
    /// Once, when the object is first active, even if the component is switched off.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the component's first frame.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// After the last `OnDisable`. Quitting runs neither: only destructors.
    virtual void OnDestroy() {}

    // A component that does not override one of these drops out of that pass at its first call, so an
    // override must not call these.
    virtual void FixedUpdate() { _passes &= ~FixedPass; }
    virtual void Update() { _passes &= ~UpdatePass; }
    virtual void LateUpdate() { _passes &= ~LatePass; }

    // For engine components that mirror the scene elsewhere. They only take note: the scene is mid-change.

    /// The world pose has gone stale. Not called again until someone has read the pose.
    virtual void OnMoved() {}
    /// The object or one of its parents got another parent, or the object another layer.
    virtual void OnPlaceChanged() {}

private:
    friend class SceneObject;
    friend class SceneState;
    friend class ObjectBuilder;
    friend class Contacts;

    enum Pass : uint8_t { FixedPass = 1, UpdatePass = 2, LatePass = 4 };

    /// Runs whichever hooks bring the component in line with its own switch and its object's.
    void Settle();

    SceneObject* _object = nullptr;
    uint8_t _passes = FixedPass | UpdatePass | LatePass;
    bool _listed = false;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _doomed = false;
    bool _hasRoutines = false;
    bool _hearsStay = true;
};

} // namespace Engine
