#pragma once

#include <nlohmann/json.hpp>

#include "engine/assets/Value.h"

namespace Engine {

/// One object of a scene or template file with its templates, parameters, grids and overrides worked in.
struct Blueprint {
    std::string name;
    /// The last file that had a say in this object.
    std::string file;
    /// "position", "layer" and the like.
    Json properties = Json::object();
    /// Type name to fields, or to a list of them.
    Json components = Json::object();
    std::vector<Blueprint> children;

    /// A template file with the defaults of its parameters.
    static Blueprint FromFile(std::string_view resourcePath);
    /// A scene file; the children are its root objects.
    static Blueprint FromScene(std::string_view resourcePath);
};

/// The resource path that a template's name in data stands for; empty if there is no such file.
std::string TemplatePath(const std::string& name);

} // namespace Engine
