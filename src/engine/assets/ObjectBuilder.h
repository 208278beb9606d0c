#pragma once

#include "engine/assets/Template.h"
#include "engine/assets/Value.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Turns templates into dormant objects. Fields are read only when every object stands, as a reference may point
/// at one that comes later.
class ObjectBuilder {
public:
    SceneObject* Build(const Template& source, SceneObject* parent) { return Build(source.Root(), parent); }
    void ReadFields();
    /// All of them are active before the first hook runs, so start-up code can use objects listed after its own.
    static void WakeTogether(const std::vector<SceneObject*>& roots);

private:
    struct Unread {
        Component* component;
        const Blueprint* blueprint;
        const Json* fields;
        std::string_view type;
    };

    SceneObject* Build(const Blueprint& blueprint, SceneObject* parent);
    static void ReadProperties(const Blueprint& blueprint, SceneObject& object);
    void AddComponents(const Blueprint& blueprint, SceneObject& object);

    std::vector<Unread> _unread;
};

} // namespace Engine
