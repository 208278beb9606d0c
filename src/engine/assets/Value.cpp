/*
 * Gives checked access to JSON values. Each conversion tests the type first and calls Fail on a
 * mismatch, which throws, so the code after a check can rely on it. Items and members are views
 * that share their parent's origin, which lets Fail name the file, the object and the place.
 */
#include "engine/assets/Value.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Error.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
namespace {

// Values do not carry their place, which would cost on every read; it is searched for when one fails.
bool Locate(const Json& within, const Json* wanted, std::string& place) {
    // Compares addresses, not contents, so equal values elsewhere are not mistaken for this one. A
    // Value over a copy of the JSON would not be found.
    if (&within == wanted) return true;
    if (!within.is_structured()) return false;
    for (const auto& item : within.items()) {
        if (!Locate(item.value(), wanted, place)) continue;
        // The innermost call returns first, so each level puts its part in front: ".time", then
        // "[2].time", then ".steps[2].time".
        place.insert(0, within.is_array() ? '[' + item.key() + ']' : '.' + item.key());
        return true;
    }
    return false;
}

} // namespace

bool Value::IsNull() const {
    return _json->is_null();
}
bool Value::IsBool() const {
    return _json->is_boolean();
}
bool Value::IsNumber() const {
    return _json->is_number();
}
bool Value::IsString() const {
    return _json->is_string();
}
bool Value::IsList() const {
    return _json->is_array();
}
bool Value::IsObject() const {
    return _json->is_object();
}

bool Value::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return _json->get<bool>();
}

int Value::AsInt() const {
    // Goes by how the number is written: 3 passes, 3.0 does not.
    if (!_json->is_number_integer()) Fail("expected a whole number");
    // Checked as a double, which holds every int exactly, before narrowing. The range is
    // symmetric, so -2147483648 is refused too.
    if (std::abs(_json->get<double>()) > std::numeric_limits<int>::max()) Fail("the number is too large");
    return _json->get<int>();
}

float Value::AsFloat() const {
    if (!IsNumber()) Fail("expected a number");
    // Refuses numbers such as 1e39, which a double can hold but a float cannot.
    if (std::abs(_json->get<double>()) > std::numeric_limits<float>::max()) Fail("the number is too large");
    return _json->get<float>();
}

const std::string& Value::AsString() const {
    if (!IsString()) Fail("expected a text");
    return _json->get_ref<const std::string&>();
}

std::vector<Value> Value::AsList() const {
    if (!IsList()) Fail("expected a list");
    std::vector<Value> items;
    items.reserve(_json->size());
    for (const Json& item : *_json) items.emplace_back(item, *_origin);
    return items;
}

std::vector<Value> Value::AsOneOrMany() const {
    return IsList() ? AsList() : std::vector{*this};
}

std::vector<std::pair<std::string_view, Value>> Value::AsObject() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<std::pair<std::string_view, Value>> members;
    members.reserve(_json->size());
    for (const auto& [key, member] : _json->get_ref<const Json::object_t&>())
        members.emplace_back(key, Value(member, *_origin));
    return members;
}

// A member set to null counts as present; a value that is not an object has no members.
bool Value::Has(std::string_view key) const {
    return _json->contains(key);
}

Value Value::operator[](std::string_view key) const {
    auto member = _json->find(key);
    if (member == _json->end()) Fail("'" + std::string(key) + "' is missing");
    return {*member, *_origin};
}

// Joins file, object path, place and problem, leaving out the parts that are empty. With the
// component "Label", the place ".size" becomes "Label.size"; without one, the leading dot is cut
// and "size" remains.
void Value::Fail(std::string_view problem) const {
    std::string place;
    if (_origin->root) Locate(*_origin->root, _json, place);
    place.insert(0, _origin->component);
    if (place.starts_with('.')) place.erase(0, 1);

    std::string message = _origin->file + ": ";
    if (_origin->object) message += _origin->object->Path() + ": ";
    if (!place.empty()) message += place + ": ";
    throw Error(message + std::string(problem));
}

} // namespace Engine
