// Paths and bindings in data, turned into objects, components and calls.

#include "engine/assets/ComponentTypes.h"
#include "engine/assets/Fields.h"
#include "engine/base/Text.h"
#include "engine/base/TypeName.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

// A star counts only at the end and may stand for nothing: "Cup*" matches "Cup" and "Cup2", while
// "C*p" matches just that literal name.
bool Matches(std::string_view pattern, std::string_view name) {
    return pattern.ends_with('*') ? name.starts_with(pattern.substr(0, pattern.size() - 1)) : name == pattern;
}

std::vector<SceneObject*> FindObjects(const Value& asker, std::string_view path) {
    if (!asker.Origin().object) asker.Fail("only scenes and templates can refer to objects");
    // Null stands for the scene itself, whose children are the roots.
    std::vector<SceneObject*> found{path.starts_with('/') ? nullptr : asker.Origin().object};
    for (std::string_view step : Split(path, '/')) {
        if (step.empty() || step == ".") continue;
        // The exchange empties found while the old level is walked, so that pushes collect the
        // next level alone.
        for (SceneObject* at : std::exchange(found, {})) {
            // A root has no parent, so this pushes null and the next step searches the roots.
            if (step == ".." && at) found.push_back(at->Parent());
            for (SceneObject* child : at ? at->Children() : Scene::Roots())
                if (Matches(step, child->Name())) found.push_back(child);
        }
    }
    // A path that ends at the scene itself, such as "/", leaves just null and so fails below.
    std::erase(found, nullptr);
    if (found.empty()) asker.Fail("there is no object '" + std::string(path) + "'");
    return found;
}

} // namespace

std::vector<Tracked*> ResolvePath(const Value& path, bool (*accepts)(Component*), const std::type_info& type) {
    auto parts = Split(path.AsString(), '#');
    std::vector<Tracked*> found;
    for (SceneObject* object : FindObjects(path, parts[0])) {
        // Without a filter the objects themselves are wanted.
        if (!accepts) {
            found.push_back(object);
            continue;
        }
        // Counts afresh for each object, and only accepted components, because the increment comes
        // last in the condition. "Cup#1" therefore picks the second fitting component of each
        // "Cup"; without a number all fitting ones are taken.
        int index = 0;
        for (const auto& component : object->Components())
            if (accepts(component.get()) && (parts.size() == 1 || ParseInt(parts[1]) == index++))
                found.push_back(component.get());
    }
    if (found.empty()) path.Fail("'" + path.AsString() + "' has no " + TypeName(type));
    return found;
}

Action<const void*> Binding::Resolve(const Value& entry, const std::type_info& eventArgument) {
    std::string path = ".", call;
    Fields fields(entry);
    fields("target", path);
    fields.Required("call", call);
    std::optional<Value> with = fields.Take("with");
    fields.Finish();

    // Where a pattern matches several objects, the first one is the target.
    SceneObject* target = FindObjects(entry, path).front();
    size_t dot = call.rfind('.');
    // "Mover.Stop" looks for "Stop" in a "Mover". Without a dot, npos + 1 wraps to 0 and the whole
    // text is the name. The name is a view into call, which must stay unchanged during the search.
    Binding binding{std::string_view(call).substr(dot + 1), with, &eventArgument, nullptr};
    Fields search(binding);
    if (dot == std::string::npos) {
        search.Operation("SetActive", target, &SceneObject::SetActive);
    } else {
        for (const auto& component : target->Components()) {
            // Once a call is found the remaining components are skipped, so the first fitting one
            // wins.
            if (binding.call || ComponentTypes::NameOf(*component) != call.substr(0, dot)) continue;
            search.Operation("SetEnabled", component.get(), &Component::SetEnabled);
            component->Describe(search);
        }
    }
    if (!binding.call) entry.Fail("'" + path + "' has no operation '" + call + "' that fits this event");
    return binding.call;
}

} // namespace Engine
