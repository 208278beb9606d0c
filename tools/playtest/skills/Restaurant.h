#pragma once

#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "service/routing/StandingPieces.h"

/// The running game's store and the furniture that stands in it.
namespace Playtest {

inline Store& TheStore() {
    return *StoreManager::Instance()->Store();
}

template <class T>
std::vector<T*> Standing(FurnitureType type) {
    return StandingPieces<T>(TheStore().GetFurnitureDictionary(type));
}

/// The first one that stands; null for none.
template <class T>
T* First(FurnitureType type) {
    auto pieces = Standing<T>(type);
    return pieces.empty() ? nullptr : pieces.front();
}

} // namespace Playtest
