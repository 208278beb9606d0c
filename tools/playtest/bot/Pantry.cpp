/*
 * Works out what the bot knows of its stock by counting the objects in the restaurant at the
 * moment of the call. Nothing is kept between calls, so the answers follow the kitchen as it
 * changes. BatchesOf sorts the contents of a cooker by state, and PiecesInHouse adds them to what
 * boxes and the other stations hold. MissingFoods lists what the orders still need, and
 * WhatOrdersLack compares the recipes of those foods with the pieces in the house.
 */
#include "playtest/bot/Pantry.h"

#include <set>

#include "kitchen/dispenser/DrinkDispenser.h"
#include "kitchen/dispenser/DrinkDispenserButton.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/station/CookTimer.h"
#include "kitchen/station/CookerContainer.h"
#include "player/Player.h"
#include "playtest/skills/Burgers.h"
#include "playtest/skills/Stocking.h"
#include "service/orders/OrderManager.h"

namespace Playtest {
namespace {

/// A drink has used its cup before it counts on the shelf.
int OnTheWay(FoodType food) {
    // Each tap adds 0 or 1, so two taps pouring this drink and one pouring another give 2.
    int pours = 0;
    for (const auto* dispenser : Standing<DrinkDispenser>(FurnitureType::DrinkDispenser))
        for (const auto& tap : dispenser->Buttons()) pours += tap->Type() == food && tap->IsPouring();
    return pours;
}

} // namespace

float Cash() {
    return Player::Current()->GetCurrency(CurrencyType::Money);
}

bool IsDockedAt(const Furniture& station) {
    return Player::Current()->CurrentEnteredFurniture() == &station;
}

std::vector<FoodType> Menu() {
    const FoodManager& book = *FoodManager::Instance();
    std::vector<FoodType> foods = Engine::EnumValues<FoodType>();
    // The recipe is looked up just for foods that have been purchased. What remains keeps the
    // order of EnumValues.
    std::erase_if(
        foods, [&](FoodType food) { return !book.IsPurchased(food) || !book.CheckReadyToCook(book.GetRecipe(food)); });
    return foods;
}

std::vector<IngredientType> MenuIngredients() {
    std::set<IngredientType> used;
    for (FoodType food : Menu())
        for (IngredientType type : FoodManager::Instance()->GetRecipe(food)->Ingredients()) used.insert(type);
    return {used.begin(), used.end()};
}

// A container counts under one state: cooking first, then cooked, then raw. Room is added just in
// the last case, so a plate with cooked pieces offers none. Three containers for 2 pieces each,
// with 2 cooking, 1 cooked and 1 raw, give cooking 2, cooked 1, raw 1 and room 1.
Batches BatchesOf(const Cooker& cooker) {
    Batches batches;
    for (int i = 0; const CookerContainer* container = cooker.ContainerAt(i); ++i) {
        int pieces = container->OccupiedCount();
        if (container->Timer()->IsCooking()) {
            batches.cooking += pieces;
        } else if (container->CookedCount() > 0) {
            batches.cooked += container->CookedCount();
        } else {
            batches.raw += pieces;
            batches.room += container->ContainerCapacity() - pieces;
        }
    }
    return batches;
}

int PiecesInHouse(IngredientType type) {
    auto inCookers = [](FurnitureType station) {
        int pieces = 0;
        for (const Cooker* cooker : Standing<Cooker>(station)) {
            Batches batches = BatchesOf(*cooker);
            pieces += batches.raw + batches.cooking + batches.cooked;
        }
        return pieces;
    };
    int pieces = PiecesInBoxes(type);
    if (const auto* stand = First<CookingStand>(FurnitureType::CookingStand)) pieces += StockOf(*stand, type);
    if (type == IngredientType::Patty) pieces += inCookers(FurnitureType::Grill);
    if (const auto* fryer = First<PotatoFryer>(FurnitureType::PotatoFryer); fryer && type == IngredientType::Fried)
        pieces += inCookers(FurnitureType::PotatoFryer) + fryer->Warmer()->GetPotatoAmount();
    if (const auto* dispenser = First<DrinkDispenser>(FurnitureType::DrinkDispenser);
        dispenser && type == IngredientType::CokeCup)
        pieces += dispenser->CupCount();
    return pieces;
}

std::vector<FoodType> MissingFoods() {
    const OrderManager& book = *OrderManager::Instance();
    // The shortfall belongs to the food and not to one order, so a food is listed once, at the
    // place of the first order that has it. A shortfall of 2 with 1 pouring is still missing; with
    // 2 pouring it is not.
    std::vector<FoodType> missing;
    for (const OrderPtr& order : book.ReceivedOrders())
        for (FoodType food : order->SortedFoods())
            if (book.Shortfall(food) > OnTheWay(food) && std::ranges::count(missing, food) == 0)
                missing.push_back(food);
    return missing;
}

std::vector<IngredientType> WhatOrdersLack() {
    std::vector<IngredientType> lacking;
    for (FoodType food : MissingFoods()) {
        const auto& layers = RecipeOf(food).Ingredients();
        // A recipe with two layers of bread needs 2 pieces, so a single one in the house is too
        // few.
        for (IngredientType type : layers)
            if (PiecesInHouse(type) < std::ranges::count(layers, type)) lacking.push_back(type);
    }
    return lacking;
}

} // namespace Playtest
