/*
 * Searches the store's fridges for a container with a wanted raw ingredient, and moves one
 * ingredient from a container into the player's hands.
 */
#include "kitchen/station/RawSupply.h"

#include "core/store/StoreManager.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientContainer.h"
#include "objects/fridges/Fridge.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerTakeHandler.h"

IngredientContainer* RawSupply::FindInFridges(IngredientType type) {
    for (const auto& [id, piece] : StoreManager::Instance()->Store()->GetFurnitureDictionary(FurnitureType::Fridge)) {
        Fridge* fridge = piece->Get<Fridge>();
        // A piece listed as a fridge may lack the Fridge component and is then passed over.
        if (!fridge) continue;
        if (IngredientContainer* found = fridge->GetContainer(IngredientCategoryType::Sub, type, false)) return found;
    }
    return nullptr;
}

bool RawSupply::TakeFrom(IngredientContainer& container, bool isEnableTrigger) {
    Player* player = Player::Current();
    const int slot =
        container.GetIngredientIndexExcepted(player->PlayerHandContainer()->GetIngredientList(container.Type()));
    Ingredient* ingredient = container.GetIngredientWithIndex(slot);
    // The slot is cleared only after the hands have accepted the ingredient, so a refused take
    // leaves the container as it was.
    if (!ingredient || !player->PlayerTakeHandler()->TakeObject(ingredient, isEnableTrigger)) return false;
    container.RemoveIngredient(slot);
    return true;
}
