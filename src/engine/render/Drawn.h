#pragma once

#include "engine/render/Roster.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Base of a component T that takes part in drawing for as long as it runs.
template <class T>
class Drawn : public Component {
protected:
    void OnEnable() override { _roster.Join(static_cast<T*>(this)); }
    void OnDisable() override { _roster.Leave(); }

private:
    Roster<T> _roster;
};

} // namespace Engine
