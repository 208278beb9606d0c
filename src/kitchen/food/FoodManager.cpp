/*
 * Keeps two tables by food type, one of recipes and one of category and purchase state, and
 * answers questions from both. A static row fills them first and marks the food as not bought, so
 * purchases have to be loaded after the rows or they are lost. A food whose recipe can't be read
 * is only in the second table; the readiness check then refuses it, which keeps it out of the
 * random choice.
 */
#include "kitchen/food/FoodManager.h"

#include <fmt/core.h>

#include "core/common/Helper.h"
#include "core/common/Logger.h"
#include "core/data/Records.h"
#include "core/store/StoreManager.h"
#include "engine/base/Error.h"
#include "engine/math/Random.h"
#include "kitchen/ingredients/Ingredient.h"
#include "objects/furniture/Furniture.h"
#include "shop/computer/ComputerManager.h"

namespace {

// All or nothing: one number that is no ingredient rejects the whole list, so a recipe is never
// stored with a layer silently left out.
std::optional<std::vector<IngredientType>> ParseIngredients(std::string_view text) {
    const auto numbers = Common::Helper::ConvertStringToIntArray(text);
    if (!numbers) return std::nullopt;
    std::vector<IngredientType> ingredients;
    for (int number : *numbers) {
        const auto type = Engine::EnumFromInt<IngredientType>(number);
        if (!type) return std::nullopt;
        ingredients.push_back(*type);
    }
    return ingredients;
}

bool StandsInRestaurant(FurnitureType station) {
    return std::ranges::any_of(StoreManager::Instance()->Store()->GetFurnitureDictionary(station),
                               [](const auto& entry) { return entry.second->StandsInRestaurant(); });
}

} // namespace

void FoodManager::LoadStaticData(const Statics::RecipeData& row, int /*totalCount*/) {
    const auto type = static_cast<FoodType>(row.id);
    const auto category = static_cast<FoodCategoryType>(row.foodCategoryType);
    _foodInfos[type] = {category, false};
    if (auto ingredients = ParseIngredients(row.recipe))
        _recipesData[type] = Common::Recipe(type, category, std::move(*ingredients));
    else
        Engine::Warn(fmt::format("the recipe of '{}' is not a list of ingredients, so nobody will order it", row.name));
}

void FoodManager::LoadPurchasedFoods(FoodType type, FoodCategoryType category, bool isPurchased) {
    _foodInfos[type] = {category, isPurchased};
}

void FoodManager::RefreshPurchasedFoods(FoodType type, FoodCategoryType category, bool isPurchased) {
    // Updates an existing entry in place. An unknown type is only logged, so this path never
    // creates a food without a static row.
    if (FoodInfo* info = _foodInfos.Find(type))
        *info = {category, isPurchased};
    else
        Logger::LogWarning("A food that is not in the recipe book was bought.");
}

const Common::Recipe* FoodManager::CompareWithRecipes(const std::vector<Ref<Ingredient>>& stack) const {
    const auto typeOf = [](const Ingredient* ingredient) { return ingredient->Type(); };
    // Length, order and types must all agree: a stack with one layer more or less than a recipe
    // doesn't match it.
    for (const auto& [type, recipe] : _recipesData)
        if (std::ranges::equal(stack, recipe.Ingredients(), {}, typeOf)) return &recipe;
    return nullptr;
}

bool FoodManager::CheckReadyToCook(const Common::Recipe* recipe) const {
    if (!recipe) return false;
    // The first ingredient found in this order decides alone. A recipe with both a patty and fries
    // asks only for the grill, and one with none of the three needs no station.
    if (recipe->ContainIngredient(IngredientType::Patty)) return StandsInRestaurant(FurnitureType::Grill);
    if (recipe->ContainIngredient(IngredientType::Fried)) return StandsInRestaurant(FurnitureType::PotatoFryer);
    if (recipe->ContainIngredient(IngredientType::CokeCup)) return StandsInRestaurant(FurnitureType::DrinkDispenser);
    return true;
}

std::vector<FoodType> FoodManager::GetRandomPurchasedFood(int count, bool purchasedOnly) const {
    std::vector<FoodType> candidates;
    for (const auto& [type, info] : _foodInfos)
        if ((info.IsPurchased || !purchasedOnly) && CheckReadyToCook(GetRecipe(type))) candidates.push_back(type);

    // The lookup can't be null, because the candidates were taken from this same table.
    const auto categoryOf = [this](FoodType type) { return _foodInfos.Find(type)->Category; };
    std::vector<FoodType> chosen;
    // Each round removes the drawn candidate, kept or not, so the loop ends even if too few
    // categories exist. With a count of 2 and two burgers and a cola, drawing burger, burger, cola
    // keeps the first burger, drops the second and keeps the cola.
    while (std::ssize(chosen) < count && !candidates.empty()) {
        const auto drawn = candidates.begin() + Engine::Random::Range(0, static_cast<int>(candidates.size()));
        if (std::ranges::count(chosen, categoryOf(*drawn), categoryOf) == 0) chosen.push_back(*drawn);
        candidates.erase(drawn);
    }
    return chosen;
}

float FoodManager::GetPrice(FoodType type) const {
    return Game::Computer::ComputerManager::GetFoodPrice(type);
}

bool FoodManager::IsPurchased(FoodType type) const {
    const FoodInfo* info = _foodInfos.Find(type);
    return info && info->IsPurchased;
}
