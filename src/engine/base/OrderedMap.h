#pragma once

#include <algorithm>
#include <deque>
#include <utility>

namespace Engine {

/// A map that is walked in the order its keys were first added. Look-ups are linear, which suits the few dozen
/// entries that the game's maps hold. Adding keeps references to values valid; removing does not.
template <class Key, class Mapped>
class OrderedMap {
public:
    using Entry = std::pair<Key, Mapped>;

    /// Adds a default value when the key is new.
    Mapped& operator[](const Key& key) {
        Mapped* found = Find(key);
        return found ? *found : _entries.emplace_back(key, Mapped()).second;
    }

    template <class K>
    const Mapped* Find(const K& key) const {
        for (const Entry& entry : _entries)
            if (entry.first == key) return &entry.second;
        return nullptr;
    }
    template <class K>
    Mapped* Find(const K& key) {
        return const_cast<Mapped*>(std::as_const(*this).Find(key));
    }
    template <class K>
    bool Contains(const K& key) const {
        return Find(key) != nullptr;
    }

    bool Remove(const Key& key) {
        auto at = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
        if (at == end()) return false;
        _entries.erase(at);
        return true;
    }
    void Clear() { _entries.clear(); }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }

    auto begin() { return _entries.begin(); }
    auto end() { return _entries.end(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::deque<Entry> _entries;
};

} // namespace Engine
