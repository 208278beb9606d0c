#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

/// The number by which an animator knows a parameter or a state: `constexpr int OPEN = HashName("Open");`.
constexpr int HashName(std::string_view name) {
    uint32_t hash = 2166136261u; // FNV-1a
    for (const char letter : name) hash = (hash ^ static_cast<uint8_t>(letter)) * 16777619u;
    return static_cast<int>(hash);
}

/// An argument given either as a name or as its hash.
struct NameHash {
    constexpr NameHash(int hash) : value(hash) {}
    constexpr NameHash(std::string_view name) : value(HashName(name)) {}
    constexpr NameHash(const char* name) : value(HashName(name)) {}
    NameHash(const std::string& name) : value(HashName(name)) {}

    int value;
};

} // namespace Engine
