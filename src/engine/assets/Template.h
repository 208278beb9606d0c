#pragma once

#include <string_view>
#include <vector>

namespace Engine {

struct Blueprint;
class Value;

/// A tree of objects described in data, ready for `Scene::Instantiate`; or none. As a field it is a name below
/// templates/ or a whole resource path.
class Template {
public:
    Template() = default;

    /// By resource path, such as "Summary/SummaryCanvas". None if there is no such file; a broken one is an `Error`.
    static Template Load(std::string_view resourcePath);
    /// The root objects of a scene file.
    static std::vector<Template> LoadScene(std::string_view resourcePath);

    explicit operator bool() const { return _blueprint != nullptr; }
    const Blueprint& Root() const { return *_blueprint; }

private:
    explicit Template(const Blueprint* blueprint) : _blueprint(blueprint) {}

    const Blueprint* _blueprint = nullptr;
};

void Read(const Value& value, Template& result);

} // namespace Engine
