#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine {

/// The layers and tags that objects may carry, as settings/layers.json lists them. Layer 0 is "Default".
namespace Layers {
inline constexpr int MaxCount = 31;

/// An unknown name is an `Error`.
int Index(std::string_view name);
int Count();
bool IsLayer(std::string_view name);
bool IsTag(std::string_view name);
} // namespace Layers

/// A set of layers; in data a list of their names, or "Everything".
struct LayerMask {
    uint32_t bits = 0;

    static constexpr LayerMask Everything() { return {~0u}; }
    static LayerMask Of(std::initializer_list<std::string_view> names);

    bool Contains(int layer) const { return bits >> layer & 1; }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
