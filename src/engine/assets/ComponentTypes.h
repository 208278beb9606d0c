#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

/// The component types that data files may name.
namespace Engine::ComponentTypes {

using Factory = std::unique_ptr<Component> (*)();

void Add(std::string name, const std::type_info& type, Factory factory);

template <class T>
void Add(std::string name) {
    Add(std::move(name), typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
}

/// An object key that stands for a component: for one of its fields or, with no field, for all of them.
struct Shorthand {
    std::string type;
    std::string field;
};

void AddShorthand(std::string key, std::string type, std::string field = {});
const Shorthand* FindShorthand(std::string_view key);

/// Null for an unknown name.
std::unique_ptr<Component> Make(std::string_view name);
/// Empty for a type that was never added.
std::string_view NameOf(const Component& component);

} // namespace Engine::ComponentTypes
