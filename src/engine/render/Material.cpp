/*
 * Looks properties up by name in a short list, whose set of names is fixed once the material has
 * any.
 */
#include "engine/render/Material.h"

#include "engine/assets/Fields.h"

namespace Engine {

bool Material::Has(std::string_view name) const {
    return std::ranges::find(_properties, name, &Property::name) != _properties.end();
}

Vec4 Material::GetVector(std::string_view name) const {
    auto property = std::ranges::find(_properties, name, &Property::name);
    return property != _properties.end() ? property->value : Vec4(0);
}

Color Material::GetColor(std::string_view name) const {
    const Vec4 value = GetVector(name);
    return {value.r, value.g, value.b, value.a};
}

void Material::SetVector(std::string_view name, Vec4 value) {
    auto property = std::ranges::find(_properties, name, &Property::name);
    if (property != _properties.end()) property->value = value;
}

void Read(const Value& value, Material& material) {
    // Decided before the loop, because the first property added makes the list non-empty and the
    // rest would then be refused.
    const bool declares = material._properties.empty();
    for (const auto& [name, given] : value.AsObject()) {
        if (declares) material._properties.push_back({std::string(name), {}});
        if (!material.Has(name)) given.Fail("the material has no such property");
        // A lone number fills all four components, so `GetFloat`, which reads x, returns it
        // unchanged: 0.5 is stored as (0.5, 0.5, 0.5, 0.5).
        material.SetVector(name, given.IsNumber() ? Vec4(given.AsFloat()) : given.As<Color>().ToVec4());
    }
}

} // namespace Engine
