#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

namespace Engine {

/// Names one lifetime: a slot and the generation that the slot had then. The default names none.
struct Handle {
    uint32_t slot = 0;
    uint32_t generation = 0;

    bool IsSet() const { return generation != 0; }
    bool IsAlive() const { return IsSet() && generations[slot] == generation; }
    bool operator==(const Handle&) const = default;

    /// Outlives every application, so that a handle from an earlier start never comes back to life.
    static inline std::vector<uint32_t> generations;
};

/// Base of whatever a `Ref`, a handler or a tween may point at without owning it.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    Handle Lifetime() const { return _handle; }

private:
    Handle _handle;
};

/// Also finds the tracked object behind an interface. Unset for null and for anything untracked.
template <class T>
Handle LifetimeOf(const T* object) {
    const Tracked* tracked = nullptr;
    if constexpr (std::is_base_of_v<Tracked, T>)
        tracked = object;
    else if constexpr (std::is_polymorphic_v<T>)
        tracked = dynamic_cast<const Tracked*>(object);
    return tracked ? tracked->Lifetime() : Handle();
}

[[noreturn]] void AbortOnNullRef();

/// A pointer that reads as null once its object is destroyed. Keep these in fields; pass and return plain
/// pointers. T may be an interface of a component, and need only be complete where a pointer is assigned.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(U* object) : _object(object), _handle(LifetimeOf(object)) {}
    template <class U>
    requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return _handle.IsAlive() ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_handle.IsAlive()) [[unlikely]]
            AbortOnNullRef();
        return *_object;
    }

private:
    T* _object = nullptr;
    Handle _handle;
};

} // namespace Engine
