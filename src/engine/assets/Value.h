#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class SceneObject;

/// Objects keep their members in the order of the file.
using Json = nlohmann::ordered_json;

/// Where a value comes from: its file and, in a scene or template, the object that paths start from.
struct DataOrigin {
    std::string file;
    const Json* root = nullptr;
    SceneObject* object = nullptr;
    std::string_view component;
};

/// A view of one value in a data file. Asking it for what it is not throws an `Error` that says where it stands.
/// A value of a file stays valid as long as the application; one given to a component only during `Describe`.
class Value {
public:
    Value(const Json& json, const DataOrigin& origin) : _json(&json), _origin(&origin) {}

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsList() const;
    bool IsObject() const;

    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;
    std::vector<Value> AsList() const;
    /// A list's items; anything else counts as a list of one.
    std::vector<Value> AsOneOrMany() const;
    std::vector<std::pair<std::string_view, Value>> AsObject() const;

    bool Has(std::string_view key) const;
    /// A member that must be there.
    Value operator[](std::string_view key) const;

    /// Anything that `Read` knows (Fields.h).
    template <class T>
    T As() const {
        T result{};
        Read(*this, result);
        return result;
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        if (Has(key)) Read((*this)[key], fallback);
        return fallback;
    }

    [[noreturn]] void Fail(std::string_view problem) const;

    const Json& Raw() const { return *_json; }
    const DataOrigin& Origin() const { return *_origin; }

private:
    const Json* _json;
    const DataOrigin* _origin;
};

} // namespace Engine
