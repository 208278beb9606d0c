/*
 * Keeps the ids of one object type in two lists, free and in use, and moves an id between them as
 * it is taken or released. An id may stand in only one list, and only once. New ids count up from
 * the last key, which must not be below any listed id.
 */
#include "core/save/UniqueKeyGenerator.h"

#include <algorithm>
#include <numeric>
#include <set>

#include <fmt/format.h>

#include "core/save/RecordReader.h"

namespace {

/// Far more ids than a game ever uses, and far from the end of an int.
constexpr int LARGEST_STORED_KEY = 1 << 30;

bool MoveKey(int key, std::vector<int>& from, std::vector<int>& to) {
    // The erase doubles as the test for membership, so an id the source list lacks is never added
    // to the other.
    if (std::erase(from, key) == 0) return false;
    to.push_back(key);
    return true;
}

} // namespace

void UniqueKeyGenerator::Init() {
    _freeKeysList.resize(_initializeKeyCount);
    std::iota(_freeKeysList.begin(), _freeKeysList.end(), 0);
    _usingKeysList.clear();
    // AddKey increments before use, so the first id beyond the initial ten is 11.
    _currentLastKey = _initializeKeyCount;
}

int UniqueKeyGenerator::GetFreeKey() {
    if (_freeKeysList.empty()) return AddKey();
    const int key = _freeKeysList.front();
    SetUsingKey(key);
    return key;
}

int UniqueKeyGenerator::AddKey() {
    return _usingKeysList.emplace_back(++_currentLastKey);
}

void UniqueKeyGenerator::FreeKey(int key) {
    MoveKey(key, _usingKeysList, _freeKeysList);
}

void UniqueKeyGenerator::FreeAllKeys() {
    for (int key : UsingKeysList()) FreeKey(key);
    // Sorted so that the lowest ids are handed out first again.
    std::ranges::sort(_freeKeysList);
}

bool UniqueKeyGenerator::SetUsingKey(int key) {
    return MoveKey(key, _freeKeysList, _usingKeysList);
}

bool UniqueKeyGenerator::ContainsKey(int key) const {
    return std::ranges::find(_usingKeysList, key) != _usingKeysList.end();
}

int UniqueKeyGenerator::GetUsingKey(int index) const {
    return index >= 0 && index < std::ssize(_usingKeysList) ? _usingKeysList[index] : -1;
}

std::string UniqueKeyGenerator::ToJson() const {
    return fmt::format(R"({{"_currentLastKey":{},"_freeKeysList":[{}],"_usingKeysList":[{}]}})", _currentLastKey,
                       fmt::join(_freeKeysList, ","), fmt::join(_usingKeysList, ","));
}

std::optional<UniqueKeyGenerator> UniqueKeyGenerator::FromJson(std::string_view text) {
    UniqueKeyGenerator generator;
    const RecordReader read(text);
    read("_currentLastKey", generator._currentLastKey);
    read("_freeKeysList", generator._freeKeysList);
    read("_usingKeysList", generator._usingKeysList);
    // The upper limit leaves AddKey room to count on without overflowing.
    if (!read.IsSound() || generator._currentLastKey > LARGEST_STORED_KEY) return std::nullopt;

    // Whatever was stored, no id may be handed to two objects.
    std::set<int> listed;
    const auto isUnusable = [&](int key) { return key < 0 || key > LARGEST_STORED_KEY || !listed.insert(key).second; };
    // Ids in use are filtered first, so one that stands in both lists stays in use. Using [3, 3],
    // free [3, 4] and last key 2 become using [3], free [4] and last key 4, and AddKey then gives
    // 5.
    std::erase_if(generator._usingKeysList, isUnusable);
    std::erase_if(generator._freeKeysList, isUnusable);
    generator._currentLastKey = std::max({generator._currentLastKey, listed.empty() ? 0 : *listed.rbegin(), 0});
    return generator;
}
