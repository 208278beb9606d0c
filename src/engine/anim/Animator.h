#pragma once

#include "engine/anim/StateBehaviour.h"
#include "engine/scene/Component.h"

namespace Engine {

class GraphPlayer;

/// Plays a graph of states and clips on the objects beneath it (docs/animation.md). Names that the graph lacks are
/// ignored. Switched on again, it enters its initial state at its next step; its parameters keep their values.
/// Data: "graph", a name below animators/.
class Animator : public Component {
public:
    Animator();
    ~Animator() override;

    /// It stays set until a transition takes it or it is reset.
    void SetTrigger(NameHash name) { SetFloat(name, 1); }
    void ResetTrigger(NameHash name) { SetFloat(name, 0); }
    void SetBool(NameHash name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetFloat(NameHash name, float value);
    /// Also tells whether a trigger is set.
    bool GetBool(NameHash name) const { return GetFloat(name) != 0; }
    float GetFloat(NameHash name) const;

    /// Goes to the state at the next step, unless it is the current one. `CurrentState` tells of it at once.
    void Play(NameHash state);
    StateInfo CurrentState(int layer = 0) const;
    bool HasClip(std::string_view name) const;

    void Describe(Fields& fields) override;

    /// For the application's frame: steps the animators that have anything to do.
    static void StepAll(float seconds);

protected:
    void OnEnable() override { Wake(); }
    void OnDisable() override;

private:
    void Wake();

    std::unique_ptr<GraphPlayer> _player;
    bool _isAwake = false;
};

} // namespace Engine
