#pragma once

namespace Engine {

namespace StaticStore {
/// Notes a state that `DestroyAll` is to end.
void Adopt(void (*destroy)());
/// Ends every state, the newest first. The application does this when it quits.
void DestroyAll();

template <class T>
inline T* instance = nullptr;
} // namespace StaticStore

/// The running application's one T, made on first use and gone when it quits. Static classes keep their state
/// here, so that a second start in the same process finds nothing left over.
template <class T>
T& Static() {
    if (!StaticStore::instance<T>) [[unlikely]] {
        StaticStore::instance<T> = new T();
        StaticStore::Adopt([] {
            delete StaticStore::instance<T>;
            StaticStore::instance<T> = nullptr;
        });
    }
    return *StaticStore::instance<T>;
}

} // namespace Engine
