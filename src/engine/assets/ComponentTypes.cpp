/*
 * Maps between component types and the names that data uses for them, in both directions, and
 * holds the shorthand keys. Add fills the two directions together, so that Make can build a
 * component from a name and NameOf can find the name of an existing one. Everything lives in one
 * shared registry, and adding under a known key replaces the old entry.
 */
#include "engine/assets/ComponentTypes.h"

#include <map>
#include <typeindex>

#include "engine/base/Static.h"

namespace Engine::ComponentTypes {
namespace {

struct Registry {
    // The transparent comparison lets a string_view be looked up without building a string.
    std::map<std::string, Factory, std::less<>> factories;
    std::map<std::type_index, std::string> names;
    std::map<std::string, Shorthand, std::less<>> shorthands;
};

} // namespace

void Add(std::string name, const std::type_info& type, Factory factory) {
    // Copies the name, which the next line moves from; the two cannot change places.
    Static<Registry>().names[type] = name;
    Static<Registry>().factories[std::move(name)] = factory;
}

void AddShorthand(std::string key, std::string type, std::string field) {
    Static<Registry>().shorthands[std::move(key)] = {std::move(type), std::move(field)};
}

const Shorthand* FindShorthand(std::string_view key) {
    const auto& shorthands = Static<Registry>().shorthands;
    auto found = shorthands.find(key);
    return found == shorthands.end() ? nullptr : &found->second;
}

std::unique_ptr<Component> Make(std::string_view name) {
    const auto& factories = Static<Registry>().factories;
    auto found = factories.find(name);
    return found == factories.end() ? nullptr : found->second();
}

std::string_view NameOf(const Component& component) {
    const auto& names = Static<Registry>().names;
    // typeid looks at the object's actual class, and the match is exact: a subclass that was not
    // added is not found under its base.
    auto found = names.find(typeid(component));
    return found == names.end() ? std::string_view() : found->second;
}

} // namespace Engine::ComponentTypes
