// What a new game begins with.

#include "core/common/StringConstant.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/stand/CookingStand.h"
#include "objects/boxes/BoxSpawnManager.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "tutorial/TutorialManager.h"

// Furniture has to come first, because SetFurnitures finds the cooking stand that SetIngredients
// fills; in the other order SetIngredients would return with nothing placed. The boxes depend on
// neither.
void TutorialManager::GiveStarterPack() {
    SetFurnitures();
    SetIngredients();
    SetBoxes();
}

void TutorialManager::SetFurnitures() {
    for (FurnitureType type : _starterFurnitures) {
        // The enum's value is the index into the key table, so the two must keep the same order.
        const char* key = StringConstant::ObjectPoolKeys::FURNITURE_TYPES[static_cast<size_t>(type)];
        auto* piece = ObjectPoolManager::Instance()->Get<Furniture>(key);
        if (!piece) continue;
        // The piece is registered before an area is sought, so it is in the store's books even
        // when no empty area is found.
        StoreManager::Instance()->ManageObjectOnDictionary(type, SaveCategories::Furniture, piece, true);
        if (FurnitureArea* area = AreaManager::Instance()->GetEmptyArea(type)) area->SetFurnitureWithOffset(piece);
        // With several cooking stands in the list, the last one gets the ingredients.
        if (auto* stand = dynamic_cast<CookingStand*>(piece)) _startingCookingStand = stand;
    }
}

void TutorialManager::SetIngredients() {
    if (!_startingCookingStand) return;
    for (const auto& [amount, type] : _starterIngredients) {
        const auto category =
            type == IngredientType::Patty ? IngredientCategoryType::Main : IngredientCategoryType::Sub;
        // The container is asked for again before each piece, so an amount is an upper limit: with
        // Amount 5 and no container returned at the fourth check, three pieces are placed and the
        // loop moves on to the next type.
        for (int i = 0; i < amount && _startingCookingStand->GetContainer(category, type, true); ++i) {
            Ingredient* ingredient = Ingredient::FromPool(category, type);
            if (!ingredient) break;
            StoreManager::Instance()->ManageObjectOnDictionary(type, SaveCategories::Ingredient, ingredient, true);
            _startingCookingStand->SetIngredient(ingredient);
            ingredient->PlaceImmediatlyContain();
        }
    }
}

void TutorialManager::SetBoxes() {
    for (IngredientType type : _ingredientBoxType)
        BoxSpawnManager::Instance()->SpawnIngredientBoxAtPoint(type, _starterIngredientBoxPoint, 1);
}

void TutorialManager::StarterIngredient::Describe(Fields& fields) {
    fields.Required("Amount", Amount);
    fields.Required("IngredientType", IngredientType);
}
