/*
 * Converts JSON values to C++ fields and reports what does not fit at the place in the data where
 * it stands. A Fields object starts with a list of all members of its JSON object, and each one
 * read is struck off. Finish then fails if something is left, so it must come after the last read.
 * The Read overloads do the conversion for single types and build on one another.
 */
#include "engine/assets/Fields.h"

#include "engine/base/Text.h"

namespace Engine {
namespace {

// The named colours of the "settings/palette" resource. One entry that is not a colour fails the
// whole palette.
struct Palette : std::map<std::string, Color, std::less<>> {
    Palette() {
        for (const auto& [name, value] : Resources::Data("settings/palette").AsObject()) {
            auto color = Color::FromHex(value.AsString());
            if (!color) value.Fail("expected \"#RRGGBB\"");
            emplace(name, *color);
        }
    }
};

// A single number fills every component, so 2 reads as (2, 2, 2) in a Vec3. A list must have
// exactly as many numbers as the vector.
template <class Vector>
void ReadVector(const Value& value, Vector& result) {
    if (value.IsNumber()) {
        result = Vector(value.AsFloat());
        return;
    }
    auto items = value.AsList();
    if (std::ssize(items) != Vector::length()) value.Fail("expected " + std::to_string(Vector::length()) + " numbers");
    for (int i = 0; i < Vector::length(); ++i) result[i] = items[i].AsFloat();
}

} // namespace

Fields::Fields(const Value& object) : _object(object), _untaken(object.AsObject()) {}

// Each member can be taken once; a second call for the same name finds nothing. A member that is
// null still counts as present. A Fields made for a Binding has no members, so this returns
// nothing and the fields keep their values.
std::optional<Value> Fields::Take(std::string_view name) {
    auto member = std::ranges::find_if(_untaken, [name](const auto& entry) { return entry.first == name; });
    if (member == _untaken.end()) return std::nullopt;
    Value value = member->second;
    _untaken.erase(member);
    return value;
}

Value Fields::TakeRequired(std::string_view name) {
    const Value value = (*_object)[name];
    if (value.IsNull()) value.Fail("this cannot be null");
    // The value is already in hand; this only strikes the member off the list that Finish checks.
    Take(name);
    return value;
}

void Fields::Finish() const {
    // Reports just the first leftover member.
    if (!_untaken.empty()) _untaken.front().second.Fail("there is no such field");
}

void Read(const Value& value, bool& result) {
    result = value.AsBool();
}
void Read(const Value& value, int& result) {
    result = value.AsInt();
}
void Read(const Value& value, float& result) {
    result = value.AsFloat();
}
void Read(const Value& value, std::string& result) {
    result = value.AsString();
}
void Read(const Value& value, Vec2& result) {
    ReadVector(value, result);
}
void Read(const Value& value, Vec3& result) {
    ReadVector(value, result);
}
void Read(const Value& value, Vec4& result) {
    ReadVector(value, result);
}
void Read(const Value& value, Quat& result) {
    result = FromEuler(value.As<Vec3>());
}

void Read(const Value& value, Color& result) {
    if (value.IsList()) {
        // Three numbers are red, green and blue with full alpha.
        Vec4 channels = value.AsList().size() == 3 ? Vec4(value.As<Vec3>(), 1) : value.As<Vec4>();
        result = {channels.r, channels.g, channels.b, channels.a};
        return;
    }
    auto parts = Split(value.AsString(), '/');
    const Palette& palette = Static<Palette>();
    auto named = palette.find(parts[0]);
    // The palette is asked before the text is tried as hex.
    auto color = named != palette.end() ? named->second : Color::FromHex(parts[0]);
    auto alpha = parts.size() > 1 ? ParseFloat(parts[1]) : 1.0f;
    if (!color || !alpha) value.Fail("there is no colour '" + value.AsString() + "'");
    // The alpha after the slash scales the colour's own: 0.5 on a colour that already has 0.5
    // gives 0.25.
    result = color->WithAlpha(color->a * *alpha);
}

void Read(const Value& value, Bounds& result) {
    Fields fields(value);
    fields("center", result.center);
    fields("size", result.size);
    fields.Finish();
}

void Read(const Value& value, LayerMask& result) {
    if (value.IsString() && value.AsString() == "Everything") {
        result = LayerMask::Everything();
        return;
    }
    result = {};
    // Each layer sets the bit of its index, so index 3 adds 8. An empty list leaves an empty mask.
    for (const Value& name : value.AsList()) result.bits |= 1u << ReadLayer(name);
}

int ReadLayer(const Value& value) {
    if (!Layers::IsLayer(value.AsString())) value.Fail("there is no layer '" + value.AsString() + "'");
    return Layers::Index(value.AsString());
}

// Yields the member's number, which the Read template for enums casts back to its type.
int ReadEnum(const Value& value, const EnumTable& table) {
    auto member = table.ValueOf(value.AsString());
    if (!member) value.Fail(std::string(table.typeName) + " has no member '" + value.AsString() + "'");
    return *member;
}

} // namespace Engine
