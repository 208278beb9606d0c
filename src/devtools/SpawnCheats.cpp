/*
 * Supplies the last step of each cheat: a box is requested from BoxSpawnManager one at a time,
 * while food comes from its pool and is put at a spot that the manager finds.
 */
#include "devtools/SpawnCheats.h"

#include "kitchen/food/Food.h"
#include "objects/boxes/BoxSpawnManager.h"

void IngredientBoxSpawnCheat::SpawnOne(IngredientType type) {
    BoxSpawnManager::Instance()->SpawnIngredientBox(type, 1);
}

void FurnitureBoxSpawnCheat::SpawnOne(FurnitureType type) {
    BoxSpawnManager::Instance()->SpawnFurnitureBox(type, 1);
}

void FoodSpawnCheat::SpawnOne(FoodType type) {
    if (type == FoodType::Total) return;
    const Vec3 spot = BoxSpawnManager::Instance()->FindPlaceableSpot();
    Food* food = Food::FromPool(type);
    if (!food) return;
    // A pooled burger has no layers until it is given some.
    if (food->CategoryType() == FoodCategoryType::Burger) food->AutoMakeBurger();
    food->Object()->SetPosition(spot);
}
