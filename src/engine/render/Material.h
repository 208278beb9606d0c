#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Color.h"

namespace Engine {

class Value;

/// The named values that a surface is drawn with. It has the properties it was made with: setting any other does
/// nothing, and reading one gives zero. A copy is independent; a `Ref` may point at one.
class Material : public Tracked {
public:
    struct Property {
        std::string name;
        Vec4 value;
    };

    Material() = default;
    Material(std::initializer_list<Property> properties) : _properties(properties) {}
    Material(const Material& other) : Tracked(), _properties(other._properties) {}
    Material& operator=(const Material& other) {
        _properties = other._properties;
        return *this;
    }

    bool Has(std::string_view name) const;

    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, value.ToVec4()); }
    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value)); }

    /// An object of numbers, colours and lists of four. An empty material takes its properties from it; any
    /// other takes only values for those it has.
    friend void Read(const Value& value, Material& material);

private:
    std::vector<Property> _properties;
};

} // namespace Engine
