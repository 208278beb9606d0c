/*
 * Makes objects in the current SceneState and looks them up by path. Objects from templates are
 * built dormant, then given their fields, and woken last, so that hooks find complete data.
 */
#include "engine/scene/Scene.h"

#include "engine/assets/ObjectBuilder.h"
#include "engine/scene/SceneState.h"

namespace Engine::Scene {

void Load(std::string_view resourcePath) {
    ObjectBuilder builder;
    std::vector<SceneObject*> roots;
    for (const Template& root : Template::LoadScene(resourcePath)) roots.push_back(builder.Build(root, nullptr));
    builder.ReadFields();
    ObjectBuilder::WakeTogether(roots);
}

SceneObject* Create(std::string name, SceneObject* parent) {
    SceneObject* object = SceneState::Current().CreateDormant(std::move(name), parent);
    SceneState::Current().Wake(*object);
    return object;
}

SceneObject* Instantiate(const Template& source, SceneObject* parent) {
    if (!source) return nullptr;
    ObjectBuilder builder;
    SceneObject* object = builder.Build(source, parent);
    builder.ReadFields();
    SceneState::Current().Wake(*object);
    return object;
}

const std::vector<SceneObject*>& Roots() {
    return SceneState::Current().Roots();
}
int ObjectCount() {
    return SceneState::Current().ObjectCount();
}

SceneObject* Find(std::string_view path) {
    if (path.starts_with('/')) path.remove_prefix(1);
    // For "/Player/Body" the root name is "Player" and that root is asked for "/Body", whose empty
    // first step is skipped there. Of several roots with the same name, only the first is
    // searched.
    std::string_view rootName = path.substr(0, path.find('/'));
    for (SceneObject* root : Roots())
        if (root->Name() == rootName) return root->Find(path.substr(rootName.size()));
    return nullptr;
}

} // namespace Engine::Scene
