#pragma once

#include <optional>
#include <string_view>
#include <vector>

/// Declares an enumeration whose members can be listed and named, also by data files:
/// `ENGINE_ENUM(Options, None, Scaling, Moving, Shaking = 4);`. Values, where given, are decimal literals.
#define ENGINE_ENUM(Name, ...) ENGINE_ENUM_WITH(constexpr, Name, __VA_ARGS__)
/// The same inside a class.
#define ENGINE_MEMBER_ENUM(Name, ...) ENGINE_ENUM_WITH(friend constexpr, Name, __VA_ARGS__)

#define ENGINE_ENUM_WITH(prefix, Name, ...)      \
    enum class Name { __VA_ARGS__ };             \
    prefix ::Engine::EnumSource SourceOf(Name) { \
        return {#Name, #__VA_ARGS__};            \
    }                                            \
    static_assert(true)

namespace Engine {

struct EnumSource {
    std::string_view typeName;
    std::string_view members;
};

/// An enumeration's members in declaration order.
struct EnumTable {
    explicit EnumTable(EnumSource source);

    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

    std::string_view typeName;
    std::vector<std::string_view> names;
    std::vector<int> values;
};

template <class E>
concept NamedEnum = requires(E value) {
    SourceOf(value);
};

template <NamedEnum E>
const EnumTable& TableOf() {
    static const EnumTable table(SourceOf(E{}));
    return table;
}

template <NamedEnum E>
std::string_view EnumTypeName() {
    return TableOf<E>().typeName;
}

/// Empty for a value that is no member.
template <NamedEnum E>
std::string_view EnumName(E value) {
    return TableOf<E>().NameOf(static_cast<int>(value));
}

template <NamedEnum E>
const std::vector<E>& EnumValues() {
    static const std::vector<E> members = [] {
        std::vector<E> list;
        for (int value : TableOf<E>().values) list.push_back(static_cast<E>(value));
        return list;
    }();
    return members;
}

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    auto value = TableOf<E>().ValueOf(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// The member with that number, if there is one.
template <NamedEnum E>
std::optional<E> EnumFromInt(int value) {
    return TableOf<E>().NameOf(value).empty() ? std::nullopt : std::optional(static_cast<E>(value));
}

} // namespace Engine
