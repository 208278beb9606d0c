/*
 * Logs a purchase and asks for its boxes, for ingredients and furniture alike. A negative amount
 * is ignored; 0 logs nothing but still reaches the spawner.
 */
#include "shop/cart/DeliveryManager.h"

#include "core/save/InteractionLogger.h"
#include "objects/boxes/BoxSpawnManager.h"

namespace {

// Each box is logged twice, once for the category alone and once with its type, so 3 boxes make 6
// entries.
template <class Type>
void CountPurchases(InteractionCategory category, Type type, int amount) {
    for (int i = 0; i < amount; ++i) {
        InteractionLogger::LogInteraction(category, InteractionAction::Buy);
        InteractionLogger::LogInteraction(category, InteractionAction::Buy, type);
    }
}

} // namespace

void DeliveryManager::Order(IngredientType type, int amount) {
    if (amount < 0) return;
    CountPurchases(InteractionCategory::Ingredient, type, amount);
    BoxSpawnManager::Instance()->SpawnIngredientBox(type, amount);
}

void DeliveryManager::Order(FurnitureType type, int amount) {
    if (amount < 0) return;
    CountPurchases(InteractionCategory::Furniture, type, amount);
    BoxSpawnManager::Instance()->SpawnFurnitureBox(type, amount);
}
