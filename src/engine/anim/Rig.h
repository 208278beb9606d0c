#pragma once

#include "engine/anim/AnimationGraph.h"
#include "engine/scene/Component.h"

namespace Engine {

/// The objects that a graph's channels and events stand for under one animator.
class Rig {
public:
    using Pose = std::vector<float>;

    /// Takes the objects' present poses as their rest. A name that fits nothing is an `Error`.
    Rig(const AnimationGraph& graph, SceneObject& root);

    const Pose& RestPose() const { return _rest; }
    /// Touches only what differs from the pose applied last.
    void Apply(const Pose& pose);
    void Fire(int event) const { _events[event](nullptr); }

private:
    struct Target {
        Ref<SceneObject> object;
        AnimationGraph::Property property;
        Vec3 rest;
        Vec3 applied;
    };

    std::vector<Target> _targets;
    Pose _rest;
    std::vector<Action<const void*>> _events;
};

} // namespace Engine
