/*
 * Looks up furniture, boxes and docking events for tutorial steps in the current store and player.
 * Nothing is cached, so each call reflects the registry at that moment, and a step must ask again
 * to notice a later change.
 */
#include "tutorial/StepTargets.h"

#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/furniture/EnterableInteract.h"
#include "objects/furniture/Furniture.h"
#include "player/Player.h"

namespace StepTargets {
namespace {

template <class T>
T* First(const Store::IdMap<T>& registered) {
    // The check comes first because the begin of an empty map must not be dereferenced.
    return registered.IsEmpty() ? nullptr : registered.begin()->second.Get();
}

} // namespace

Furniture* FirstFurniture(FurnitureType type) {
    return First(StoreManager::Instance()->Store()->GetFurnitureDictionary(type));
}

Box* FirstBox(BoxType type) {
    return First(StoreManager::Instance()->Store()->BoxTypeDict[type]);
}

Box* FirstBoxOf(IngredientType ingredient) {
    // Walks the boxes in registry order and returns at the first match; the cast passes over
    // entries that are not ingredient boxes.
    for (const auto& [id, registered] : StoreManager::Instance()->Store()->BoxTypeDict[BoxType::IngredientBox])
        if (auto* box = dynamic_cast<IngredientBox*>(registered.Get()); box && box->IngredientType() == ingredient)
            return box;
    return nullptr;
}

Event<>* DockingOf(const InteractableObject* station) {
    // A null station and one without the docking component both end in null.
    auto* interact = station ? station->Get<EnterableInteract>() : nullptr;
    return interact ? &interact->OnReached : nullptr;
}

Furniture* DockedAt() {
    return Player::Current()->CurrentEnteredFurniture();
}

} // namespace StepTargets
