/*
 * Ties a graph's channels and events to scene objects once, when the rig is built, and then writes
 * poses to those objects. Positions and rotations in a pose are added to the rest values, scales
 * multiply them, and the active switch is taken as it is. Targets, pose slots and events keep the
 * graph's order, so its indices work here unchanged.
 */
#include "engine/anim/Rig.h"

#include "engine/assets/Fields.h"

namespace Engine {
namespace {

using Property = AnimationGraph::Property;

// The path may start at any depth. Each object is tried before its children, and the first match
// in that depth-first order wins.
SceneObject* FindBelow(SceneObject& object, std::string_view path) {
    if (SceneObject* found = object.Find(path)) return found;
    for (SceneObject* child : object.Children())
        if (SceneObject* found = FindBelow(*child, path)) return found;
    return nullptr;
}

SceneObject& Require(SceneObject& root, const std::string& path, const Value& source) {
    SceneObject* found = FindBelow(root, path);
    if (!found) source.Fail("there is no object '" + path + "' under " + root.Path());
    // This relies on Fail not returning.
    return *found;
}

Action<const void*> Bind(const AnimationGraph::Event& event, SceneObject& root) {
    Binding binding{event.operation, event.argument, &typeid(void), nullptr};
    Fields search(binding);
    // The search climbs from the event's object to the top of the scene, past the animator's own
    // object, and the nearest fitting operation wins. A component offers its operations through
    // Describe, which therefore runs here on components already in the scene.
    for (const SceneObject* at = &Require(root, event.path, event.source); at; at = at->Parent()) {
        for (const auto& component : at->Components()) {
            component->Describe(search);
            if (binding.call) return binding.call;
        }
    }
    event.source.Fail("nothing at or above " + root.Path() + " has an operation '" + event.operation + "' that fits");
}

} // namespace

Rig::Rig(const AnimationGraph& graph, SceneObject& root) {
    for (const AnimationGraph::Channel& channel : graph.channels) {
        SceneObject& object = Require(root, channel.path, channel.source);
        Target target{&object, channel.property};
        switch (channel.property) {
            case Property::Position:
                target.rest = object.LocalPosition();
                break;
            case Property::Rotation:
                target.rest = object.LocalEulerAngles();
                break;
            case Property::Scale:
                target.rest = object.LocalScale();
                // A scale of 1 leaves the rest scale as it is, as 0 does for position and
                // rotation.
                target.applied = Vec3(1);
                break;
            case Property::Active:
                target.applied.x = object.IsSwitchedOn();
                break;
        }
        _targets.push_back(target);
        // Three numbers for each channel, so channel 2 has slots 6 to 8. As `applied` starts out
        // equal to the rest pose, applying that pose first touches nothing.
        _rest.insert(_rest.end(), {target.applied.x, target.applied.y, target.applied.z});
    }
    for (const AnimationGraph::Event& event : graph.events) _events.push_back(Bind(event, root));
}

void Rig::Apply(const Pose& pose) {
    for (size_t i = 0; i < _targets.size(); ++i) {
        Target& target = _targets[i];
        const float* slots = &pose[i * AnimationGraph::Axes];
        const Vec3 value(slots[0], slots[1], slots[2]);
        // An unchanged channel is not written, so what the game sets on the object stays until the
        // channel's value moves. The new value is noted even when the object is gone.
        if (std::exchange(target.applied, value) == value || !target.object) continue;
        switch (target.property) {
            case Property::Position:
                target.object->SetLocalPosition(target.rest + value);
                break;
            case Property::Rotation:
                target.object->SetLocalEulerAngles(target.rest + value);
                break;
            case Property::Scale:
                target.object->SetLocalScale(target.rest * value);
                break;
            case Property::Active:
                // While a fade or blend runs between off and on, the object switches halfway.
                target.object->SetActive(value.x > 0.5f);
                break;
        }
    }
}

} // namespace Engine
