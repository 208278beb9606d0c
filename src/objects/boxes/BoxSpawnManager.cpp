/*
 * Turns a purchase into boxes at the delivery spot. For each box it casts a ray down to find the
 * height to stand on, takes a box from the pool, and lets InitPoolObject fill, register and save
 * it. Deliveries are also logged as arrivals.
 */
#include "objects/boxes/BoxSpawnManager.h"

#include "core/pool/ObjectPoolManager.h"
#include "core/pool/PoolKeys.h"
#include "core/save/InteractionLogger.h"
#include "engine/assets/Fields.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/IngredientBox.h"
#include "shop/computer/ComputerManager.h"
#include "tutorial/TutorialManager.h"

namespace {

// Logged twice, once for the category as a whole and once for the single type.
void CountArrival(InteractionCategory category, InteractionTarget type) {
    InteractionLogger::LogInteraction(category, InteractionAction::Arrive);
    InteractionLogger::LogInteraction(category, InteractionAction::Arrive, type);
}

} // namespace

void BoxSpawnManager::Describe(Fields& fields) {
    SingletonBaseBehaviour::Describe(fields);
    fields.Required("_spawningSpot", _spawningSpot);
    fields("_checkingLayerMask", _checkingLayerMask);
}

Vec3 BoxSpawnManager::FindPlaceableSpot(Vec3 targetPos) const {
    // The first thing hit from above gives the height, while x and z stay. With a target of (3, 0,
    // 5) and a surface at 0.6, the spot is (3, 0.6, 5). If the ray hits nothing, the target itself
    // is used.
    const auto hit = Engine::Physics::Raycast({targetPos + Engine::Axis::Up * 1000.0f, Engine::Axis::Down},
                                              Engine::Physics::Unlimited, _checkingLayerMask);
    return hit ? Vec3(targetPos.x, hit->point.y, targetPos.z) : targetPos;
}

void BoxSpawnManager::SpawnOneIngredientBox(IngredientType ingredientType, Vec3 point, bool makeNavArrow) {
    // Looked for first: a box from the pool turns up where it was last.
    const Vec3 spot = FindPlaceableSpot(point);
    auto* box = ObjectPoolManager::Instance()->Get<IngredientBox>(
        Common::Helper::ObjectPool::GetIngredientBoxKey(IngredientCategoryType::Sub, ingredientType));
    if (!box) return;
    // A count of 0 or less would make InitPoolObject fill the box to its capacity.
    const int pieces = Game::Computer::ComputerManager::GetIngredientCountInBox(ingredientType);
    box->InitPoolObject(BoxType::IngredientBox, ingredientType, spot, Quat(), pieces, nullptr, makeNavArrow);
}

void BoxSpawnManager::SpawnIngredientBox(IngredientType ingredientType, int amount) {
    const TutorialManager& tutorial = *TutorialManager::Instance();
    // The height is looked up anew for every box, so that one can stand on those before it.
    for (int i = 0; i < amount; ++i) {
        SpawnOneIngredientBox(ingredientType, _spawningSpot->Position(),
                              tutorial.IsProcessingTutorial() && tutorial.MakeNavArrowForBox());
        CountArrival(InteractionCategory::Ingredient, ingredientType);
    }
}

void BoxSpawnManager::SpawnIngredientBoxAtPoint(IngredientType ingredientType, Vec3 point, int amount) {
    for (int i = 0; i < amount; ++i) SpawnOneIngredientBox(ingredientType, point, false);
}

void BoxSpawnManager::SpawnFurnitureBox(FurnitureType furnitureType, int amount) {
    // The key holds the box type and not the furniture type, so all furniture boxes share one pool
    // and the type is set on the box afterwards.
    const std::string key =
        ObjectPoolManager::GetKeyString(SaveCategories::FurnitureBox, static_cast<int>(BoxType::FurnitureBox));
    for (int i = 0; i < amount; ++i) {
        // Looked for before the box leaves the pool, for the same reason as with ingredients.
        const Vec3 spot = FindPlaceableSpot();
        auto* box = ObjectPoolManager::Instance()->Get<FurnitureBox>(key);
        if (!box) return;
        box->InitPoolObject(BoxType::FurnitureBox, furnitureType, spot, Quat(), false);
        CountArrival(InteractionCategory::Furniture, furnitureType);
    }
}
