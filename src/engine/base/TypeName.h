#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

/// As the source spells it, with its namespaces.
std::string TypeName(const std::type_info& type);

} // namespace Engine
