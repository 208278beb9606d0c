/*
 * Builds scene objects from a blueprint tree in two passes. Build goes depth first, setting each
 * object's own properties and attaching its components, whose fields are only queued in _unread.
 * ReadFields then works through that queue and empties it. The queue points into the blueprints
 * and their JSON without owning them, so these must outlive it.
 */
#include "engine/assets/ObjectBuilder.h"

#include "engine/assets/Blueprint.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/scene/SceneState.h"

namespace Engine {

SceneObject* ObjectBuilder::Build(const Blueprint& blueprint, SceneObject* parent) {
    SceneObject* object = SceneState::Current().CreateDormant(blueprint.name, parent);
    ReadProperties(blueprint, *object);
    AddComponents(blueprint, *object);
    for (const Blueprint& child : blueprint.children) Build(child, object);
    return object;
}

void ObjectBuilder::ReadProperties(const Blueprint& blueprint, SceneObject& object) {
    // Comes before the early return so that an object without properties still inherits. The
    // parent's layer is final by now, since Build reads an object's properties before it builds
    // the children.
    if (object._parent) object._layer = object._parent->_layer;
    if (blueprint.properties.empty()) return;

    DataOrigin origin{blueprint.file, &blueprint.properties, &object, {}};
    Fields fields(Value(blueprint.properties, origin));
    fields("active", object._switchedOn);
    fields("position", object._localPosition);
    fields("rotation", object._localRotation);
    fields("scale", object._localScale);
    if (auto layer = fields.Take("layer")) object._layer = ReadLayer(*layer);
    if (auto tag = fields.Take("tag")) {
        object._tag = tag->AsString();
        if (!Layers::IsTag(object._tag)) tag->Fail("there is no tag '" + object._tag + "'");
    }
    fields.Finish();
}

void ObjectBuilder::AddComponents(const Blueprint& blueprint, SceneObject& object) {
    for (const auto& [type, entry] : blueprint.components.get_ref<const Json::object_t&>()) {
        // An array stands for several components of one type: two elements make two, an empty
        // array makes none, and anything else makes exactly one.
        for (size_t i = 0; i < (entry.is_array() ? entry.size() : 1); ++i) {
            auto component = ComponentTypes::Make(type);
            if (!component) {
                // With no root to search, the message names just the file and the object.
                DataOrigin origin{blueprint.file, nullptr, &object, {}};
                Value(entry, origin).Fail("there is no component type '" + type + "'");
            }
            _unread.push_back(
                {object.Attach(std::move(component)), &blueprint, entry.is_array() ? &entry[i] : &entry, type});
        }
    }
}

void ObjectBuilder::ReadFields() {
    for (const Unread& unread : _unread) {
        // The type goes in front of the place in error messages, so a bad "speed" in a "Mover" is
        // reported as "Mover.speed".
        DataOrigin origin{unread.blueprint->file, unread.fields, unread.component->Object(), unread.type};
        Fields fields(Value(*unread.fields, origin));
        fields("enabled", unread.component->_enabled);
        unread.component->Describe(fields);
        fields.Finish();
    }
    _unread.clear();
}

void ObjectBuilder::WakeTogether(const std::vector<SceneObject*>& roots) {
    std::vector<Component*> components;
    for (SceneObject* root : roots) root->MarkActive(true, components);
    for (Component* component : components) component->Settle();
}

} // namespace Engine
