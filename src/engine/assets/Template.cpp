/*
 * Makes templates that are mere pointers to blueprints held in one static map, keyed by resource
 * path. Loading a path again yields the same blueprint without reading it again. The map must
 * never drop or replace an entry, as templates do not own what they point to.
 */
#include "engine/assets/Template.h"

#include "engine/assets/Blueprint.h"
#include "engine/assets/Resources.h"

namespace Engine {
namespace {

struct Blueprints : std::map<std::string, Blueprint, std::less<>> {
    // Calls make only when the path is new; if it throws, nothing is stored.
    const Blueprint& Get(std::string_view path, Blueprint (*make)(std::string_view)) {
        auto found = find(path);
        return (found != end() ? found : emplace(path, make(path)).first)->second;
    }
};

} // namespace

Template Template::Load(std::string_view resourcePath) {
    if (!Resources::HasData(resourcePath)) return {};
    return Template(&Static<Blueprints>().Get(resourcePath, Blueprint::FromFile));
}

std::vector<Template> Template::LoadScene(std::string_view resourcePath) {
    std::vector<Template> roots;
    // The scene's own blueprint is just a container, and the templates point at its stored
    // children.
    for (const Blueprint& root : Static<Blueprints>().Get(resourcePath, Blueprint::FromScene).children)
        roots.push_back(Template(&root));
    return roots;
}

void Read(const Value& value, Template& result) {
    std::string path = TemplatePath(value.AsString());
    if (path.empty()) value.Fail("there is no template '" + value.AsString() + "'");
    result = Template::Load(path);
}

} // namespace Engine
