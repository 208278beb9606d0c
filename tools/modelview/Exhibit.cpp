/*
 * Rebuilds only the visible side of a model, template or scene so that it can be drawn and
 * measured. The constructor decides what the name stands for, and blueprints are then copied
 * object by object with just the listed component types. Size and triangle count are worked out
 * anew on each call, from the same filtered set of renderers.
 */
#include "Exhibit.h"

#include "engine/assets/Blueprint.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/render/WorldModel.h"
#include "engine/render/model/Models.h"
#include "engine/scene/Scene.h"

using namespace Engine;

namespace {

// Other component types in a blueprint are passed over silently, so a new visual type shows up
// only once it is listed here.
constexpr const char* Looks[] = {"WorldModel", "WorldSprite", "ContactShadow", "Sun",   "Sky",   "RoomLight",
                                 "UiRect",     "Canvas",      "Image",         "Label", "Layout"};

void AddLooks(const Blueprint& blueprint, SceneObject* parent) {
    SceneObject* object = Scene::Create(blueprint.name, parent);
    const DataOrigin origin{blueprint.file, nullptr, object, {}};
    const Value properties(blueprint.properties, origin), components(blueprint.components, origin);
    object->SetLocalPose(properties.Get("position", Vec3()), properties.Get("rotation", Quat()));
    object->SetLocalScale(properties.Get("scale", Vec3(1)));
    // Objects directly under the exhibit's root are shown even if their blueprint says inactive;
    // deeper ones keep their own setting.
    object->SetActive(parent->Parent() == nullptr || properties.Get("active", true));
    for (const char* type : Looks) {
        if (!components.Has(type)) continue;
        for (const Value& entry : components[type].AsOneOrMany()) {
            Component* component = object->Add(ComponentTypes::Make(type));
            Fields fields(entry);
            component->Describe(fields);
            component->SetEnabled(entry.Get("enabled", true));
        }
    }
    for (const Blueprint& child : blueprint.children) AddLooks(child, object);
}

std::vector<WorldModel*> Shown(const SceneObject& root) {
    auto renderers = root.GetAllInChildren<WorldModel>();
    // Dropping renderers without a mesh is what lets TriangleCount use Mesh() unchecked.
    std::erase_if(renderers, [](WorldModel* renderer) { return !renderer->Enabled() || !renderer->Mesh(); });
    return renderers;
}

} // namespace

Exhibit::Exhibit(const std::string& name) : _root(Scene::Create("Exhibit")) {
    if (name.starts_with("scenes/")) {
        // The order settles clashes: a model wins over a template of the same name, and a name
        // that is neither is left to SetModel.
        AddLooks(Blueprint::FromScene(name), _root);
    } else if (!Models::Exists(name) && !TemplatePath(name).empty()) {
        AddLooks(Blueprint::FromFile(TemplatePath(name)), _root);
    } else {
        _root->Add<WorldModel>()->SetModel(name);
    }
}

Bounds Exhibit::Bounds() const {
    const auto renderers = Shown(*_root);
    // Starting from the first renderer's box keeps the default box out of the union.
    Engine::Bounds bounds = renderers.empty() ? Engine::Bounds() : renderers.front()->WorldBounds();
    for (const WorldModel* renderer : renderers) bounds.Enclose(renderer->WorldBounds());
    return bounds;
}

int Exhibit::TriangleCount() const {
    int count = 0;
    for (const WorldModel* renderer : Shown(*_root)) count += renderer->Mesh()->TriangleCount();
    return count;
}
