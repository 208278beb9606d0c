#include "core/save/RecordReader.h"

#include <limits>

#include <nlohmann/json.hpp>

using Engine::Json;

namespace {

template <class Number>
bool Fits(const Json& value) {
    return value.is_number() && std::abs(value.get<double>()) <= std::numeric_limits<Number>::max();
}

bool IsInt(const Json& value) {
    return value.is_number_integer() && Fits<int>(value);
}

// No record the game writes is more than a few levels deep. Anything nested deeper is damage, and is left out while
// parsing: copying so deep a value, as a growing object does with its members, would recurse once for every level.
// What is left out lies far below anything a field reads, so the member that held it is still not what its field
// needs, and counts as damaged.
constexpr int DEEPEST = 64;

Json Parse(std::string_view text) {
    const Json::parser_callback_t leaveOutTooDeep = [](int depth, Json::parse_event_t event, const Json&) {
        const bool opens = event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        return !opens || depth < DEEPEST;
    };
    return Json::parse(text, leaveOutTooDeep, false);
}

} // namespace

RecordReader::RecordReader(std::string_view text, BadMember badMember) : _document(std::make_shared<Document>()) {
    _document->root = std::make_shared<Json>(Parse(text));
    _document->badMember = badMember;
    if (_document->root->is_object())
        _object = _document->root.get();
    else
        _document->isSound = false;
}

RecordReader::RecordReader(std::shared_ptr<Document> document, const Json* object) : _document(std::move(document)) {
    if (object && Expect(object->is_object())) _object = object;
}

const Json* RecordReader::Member(std::string_view name) const {
    if (!_object) return nullptr;
    const auto found = _object->find(name);
    return found == _object->end() ? nullptr : &*found;
}

bool RecordReader::Expect(bool holds) const {
    if (!holds && _document->badMember == BadMember::SpoilsTheRecord) _document->isSound = false;
    return holds;
}

void RecordReader::operator()(std::string_view name, bool& field) const {
    if (const Json* value = Member(name); value && Expect(value->is_boolean())) field = value->get<bool>();
}

void RecordReader::operator()(std::string_view name, int& field) const {
    if (const Json* value = Member(name); value && Expect(IsInt(*value))) field = value->get<int>();
}

void RecordReader::operator()(std::string_view name, float& field) const {
    if (const Json* value = Member(name); value && Expect(Fits<float>(*value))) field = value->get<float>();
}

void RecordReader::operator()(std::string_view name, std::string& field) const {
    if (const Json* value = Member(name); value && Expect(value->is_string())) field = value->get<std::string>();
}

void RecordReader::operator()(std::string_view name, Engine::Vec3& field) const {
    const RecordReader vector = Object(name);
    vector("x", field.x);
    vector("y", field.y);
    vector("z", field.z);
}

void RecordReader::operator()(std::string_view name, std::vector<int>& field) const {
    const Json* list = Member(name);
    if (!list || !Expect(list->is_array() && std::all_of(list->begin(), list->end(), IsInt))) return;
    field = list->get<std::vector<int>>();
}

RecordReader RecordReader::Object(std::string_view name) const {
    return {_document, Member(name)};
}

std::vector<RecordReader> RecordReader::Objects(std::string_view name) const {
    std::vector<RecordReader> objects;
    if (const Json* list = Member(name); list && Expect(list->is_array())) {
        for (const Json& item : *list) objects.push_back({_document, &item});
    }
    return objects;
}
