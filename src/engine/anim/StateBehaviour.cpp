/*
 * Keeps the factories of state behaviours by name; adding a name again replaces its factory.
 */
#include "engine/anim/StateBehaviour.h"

#include <map>

#include "engine/base/Static.h"

namespace Engine::StateBehaviours {
namespace {

// The transparent comparison lets Find search by string_view without building a string.
struct Registry : std::map<std::string, Factory, std::less<>> {};

} // namespace

void Add(std::string name, Factory factory) {
    Static<Registry>()[std::move(name)] = factory;
}

Factory Find(std::string_view name) {
    const auto found = Static<Registry>().find(name);
    return found == Static<Registry>().end() ? nullptr : found->second;
}

} // namespace Engine::StateBehaviours
