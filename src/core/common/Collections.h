#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Enum.h"
#include "engine/base/OrderedMap.h"

namespace Util::CollectionExtensions {

/// The element and true; or, outside the list, a default value and false.
template <class T, class Out>
bool TryGetValue(const std::vector<T>& list, int index, Out& value) {
    const bool isInside = index >= 0 && index < std::ssize(list);
    value = isInside ? Out(list[index]) : Out{};
    return isInside;
}

} // namespace Util::CollectionExtensions

namespace ListExtensions {

template <class T>
std::vector<T>& AddMultiple(std::vector<T>& list, const T& value, int count) {
    list.insert(list.end(), std::max(count, 0), value);
    return list;
}

} // namespace ListExtensions

/// Maps that have an entry for every member of an enumeration, None and Total included.
namespace Common::Helper::DictionaryHelper {

using Engine::OrderedMap;

template <Engine::NamedEnum E, class T>
void InitializeValueDictionary(OrderedMap<E, T>& map) {
    for (E member : Engine::EnumValues<E>()) map[member] = T();
}

template <Engine::NamedEnum E, class T>
void InitializeListDictionary(OrderedMap<E, std::vector<T>>& map) {
    InitializeValueDictionary(map);
}

template <Engine::NamedEnum E, class Key, class T>
void InitializeNestedDictionary(OrderedMap<E, OrderedMap<Key, T>>& map) {
    InitializeValueDictionary(map);
}

/// Fills in the missing entries and keeps the others.
template <Engine::NamedEnum E, class T>
void EnsureKeyGenerator(OrderedMap<E, T>& map) {
    for (E member : Engine::EnumValues<E>())
        if (!map.Contains(member)) map[member] = T();
}

template <class E, class T, class Value>
void AddToListDictionary(OrderedMap<E, std::vector<T>>& map, E key, const Value& value) {
    map[key].emplace_back(value);
}

/// The first occurrence only.
template <class E, class T, class Value>
void RemoveFromListDictionary(OrderedMap<E, std::vector<T>>& map, E key, const Value& value) {
    std::vector<T>* list = map.Find(key);
    if (!list) return;
    if (auto found = std::find(list->begin(), list->end(), value); found != list->end()) list->erase(found);
}

} // namespace Common::Helper::DictionaryHelper
