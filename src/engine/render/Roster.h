#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/Static.h"

namespace Engine {

/// A T's place in the list of all Ts that are to be drawn, so that a frame need not search the scene.
template <class T>
class Roster {
public:
    Roster() = default;
    Roster(const Roster&) = delete;
    Roster& operator=(const Roster&) = delete;
    ~Roster() { Leave(); }

    static const std::vector<T*>& All() { return Static<List>().members; }
    static T* Newest() { return All().empty() ? nullptr : All().back(); }

    void Join(T* member) {
        _member = member;
        Static<List>().members.push_back(member);
    }
    void Leave() {
        if (_member) std::erase(Static<List>().members, _member);
        _member = nullptr;
    }

private:
    struct List {
        std::vector<T*> members;
    };

    T* _member = nullptr;
};

} // namespace Engine
