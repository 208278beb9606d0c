/*
 * Stores records of different types together and hands them back typed. Each public template turns
 * T into its type_index, which picks that type's index by id or by key, and the private helpers
 * search or copy it. Parse has to run for a type first; until then its index is empty, so lookups
 * give null and lists come back empty.
 */
#pragma once

#include <memory>
#include <string_view>
#include <typeindex>
#include <vector>

#include "core/data/Records.h"
#include "engine/base/OrderedMap.h"

namespace Statics {

/// The records of every table, filled at start-up and only read afterwards. Lists come in the table's order.
class DataBase {
public:
    enum class TYPE_BY { ID, KEY };

    /// Adds the records of one table's text. Throws TableError; the records of earlier lines may be in by then.
    template <class T>
    static void Parse(std::string_view csvText) {
        // The lambda captures nothing, so it converts to the plain function pointer that the
        // untemplated overload takes; T is needed there only to make the record.
        Parse(typeid(T), csvText, []() -> std::unique_ptr<Data> { return std::make_unique<T>(); });
    }

    /// Null when there is none.
    template <class T>
    static const T* Get(int id) {
        return Lookup<T>(ById(typeid(T)), id);
    }
    template <class T>
    static const T* Get(std::string_view key) {
        return Lookup<T>(ByKey(typeid(T)), key);
    }

    template <class T>
    static bool ContainsKey(std::string_view key) {
        return Get<T>(key) != nullptr;
    }
    template <class T>
    static int GetCount() {
        // Counts distinct ids, so a record that has only a key is left out.
        return ById(typeid(T)).Count();
    }
    template <class T>
    static std::vector<int> GetIds(TYPE_BY /*by*/ = TYPE_BY::ID) {
        return KeysOf(ById(typeid(T)));
    }
    template <class T>
    static std::vector<std::string> GetKeys() {
        return KeysOf(ByKey(typeid(T)));
    }
    template <class T>
    static std::vector<const T*> GetValues(TYPE_BY by = TYPE_BY::ID) {
        // The two lists can differ: a record with id 5 and no key appears only in the one by id.
        return by == TYPE_BY::ID ? ValuesOf<T>(ById(typeid(T))) : ValuesOf<T>(ByKey(typeid(T)));
    }
    template <class T>
    static std::vector<const T*> GetValuesToList(TYPE_BY by = TYPE_BY::ID) {
        return GetValues<T>(by);
    }

private:
    template <class Key>
    using Index = Engine::OrderedMap<Key, const Data*>;
    struct State;

    static void Parse(std::type_index type, std::string_view csvText, std::unique_ptr<Data> (*makeRecord)());
    static Index<int>& ById(std::type_index type);
    static Index<std::string>& ByKey(std::type_index type);

    template <class T, class Key, class Wanted>
    static const T* Lookup(const Index<Key>& index, const Wanted& key) {
        const auto* found = index.Find(key);
        // The cast is sound because the index was chosen by typeid(T), under which Parse files
        // only records made as T.
        return found ? static_cast<const T*>(*found) : nullptr;
    }
    template <class Key>
    static std::vector<Key> KeysOf(const Index<Key>& index) {
        std::vector<Key> keys;
        for (const auto& entry : index) keys.push_back(entry.first);
        return keys;
    }
    template <class T, class Key>
    static std::vector<const T*> ValuesOf(const Index<Key>& index) {
        std::vector<const T*> values;
        for (const auto& entry : index) values.push_back(static_cast<const T*>(entry.second));
        return values;
    }
};

} // namespace Statics
