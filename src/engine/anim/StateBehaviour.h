#pragma once

#include <memory>
#include <string>

#include "engine/anim/NameHash.h"

namespace Engine {

class Animator;

/// The state that a layer of an animator is in.
struct StateInfo {
    int nameHash = 0;
    /// Seconds that one pass of its clip takes.
    float length = 0;
    /// Passes since it was entered.
    float passes = 0;

    bool IsState(NameHash name) const { return name.value == nameHash; }
};

/// Game code on a state of a graph. `OnUpdate` runs at each step after the one that entered the state. Switching the
/// animator off, which a behaviour may do, runs no `OnExit`.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnEnter(Animator&, const StateInfo&, int /*layer*/) {}
    virtual void OnUpdate(Animator&, const StateInfo&, int /*layer*/) {}
    virtual void OnExit(Animator&, const StateInfo&, int /*layer*/) {}
};

/// The behaviours that graphs may name. Add them where the component types are added.
namespace StateBehaviours {

using Factory = std::unique_ptr<StateBehaviour> (*)();

void Add(std::string name, Factory factory);
template <class T>
void Add(std::string name) {
    Add(std::move(name), []() -> std::unique_ptr<StateBehaviour> { return std::make_unique<T>(); });
}
/// Null for an unknown name.
Factory Find(std::string_view name);

} // namespace StateBehaviours
} // namespace Engine
