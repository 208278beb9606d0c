/*
 * Splits the member text captured by the enumeration macros into parallel lists of names and
 * values, which both lookups search from the front.
 */
#include "engine/base/Enum.h"

#include "engine/base/Text.h"

namespace Engine {

EnumTable::EnumTable(EnumSource source) : typeName(source.typeName) {
    int next = 0;
    for (std::string_view member : Split(source.members, ',')) {
        auto sides = Split(member, '=');
        if (Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) next = ParseInt(Trim(sides[1])).value();
        names.push_back(Trim(sides[0]));
        // Counting goes on from a given value, as in C++: "None, Shaking = 4, Last" yields 0, 4
        // and 5.
        values.push_back(next++);
    }
}

std::string_view EnumTable::NameOf(int value) const {
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == value) return names[i];
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return values[i];
    return std::nullopt;
}

} // namespace Engine
