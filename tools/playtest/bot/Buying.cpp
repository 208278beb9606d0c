/*
 * Decides what the bot buys and whether it can afford it, and leaves the touching to the shopping
 * skills. Ingredients go through BuyBoxes, which fills one order from a ranked list; recipes,
 * furniture and price upgrades become offers, of which Grow buys one at a time. The public
 * functions return true only after a purchase, with the computer closed again, so the caller can
 * go on to something else on false.
 */
#include "playtest/bot/Buying.h"

#include "core/data/DataBase.h"
#include "core/data/Records.h"
#include "kitchen/food/FoodManager.h"
#include "player/Player.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Shopping.h"

using Statics::DataBase;

namespace Playtest {
namespace {

/// Dollars kept back for ingredients.
constexpr float Reserve = 15;

/// Roughly what half a day uses.
int PiecesToKeep(IngredientType type) {
    return type == IngredientType::Bread ? 14 : type == IngredientType::Patty ? 8 : 4;
}

/// A box of each, in their order, as far as the money goes.
bool BuyBoxes(Pilot& pilot, const std::vector<IngredientType>& types) {
    // The money is reckoned here as boxes are added. With $20 and prices of 8, 15 and 10, the
    // first is taken, the second skipped because 12 are left, and the third taken. A type listed
    // twice is bought once.
    std::map<IngredientType, int> boxes;
    float left = Cash();
    for (IngredientType type : types) {
        const auto* row = DataBase::Get<Statics::IngredientData>(static_cast<int>(type));
        if (!row || row->price > left || boxes.contains(type)) continue;
        left -= row->price;
        boxes[type] = 1;
    }
    // With nothing affordable it returns before any touch.
    if (boxes.empty()) return false;
    BuyIngredients(pilot, boxes);
    CloseComputer(pilot);
    return true;
}

// The purchase is kept as a function so that prices can be compared before anything is touched. It
// holds the pilot by reference and must not outlive it.
struct Offer {
    float price;
    std::function<void()> buy;
};

std::vector<Offer> Novelties(Pilot& pilot) {
    std::vector<Offer> offers;
    for (const auto* recipe : DataBase::GetValues<Statics::RecipeData>()) {
        auto food = static_cast<FoodType>(recipe->id);
        if (!FoodManager::Instance()->IsPurchased(food) && recipe->requiredLevel <= Player::Current()->GetLevel())
            offers.push_back({recipe->purchasePrice, [&pilot, food] { BuyRecipe(pilot, food); }});
    }
    for (const auto* variant : DataBase::GetValues<Statics::FurnitureVariantsData>())
        if (MayBuyVariant(variant->id))
            offers.push_back({variant->price, [&pilot, variant] { BuyFurniture(pilot, variant->id); }});
    return offers;
}

// The price rises with the level already reached: a basic price of 10 and an addition of 5 make 20
// at level 2. Recipes at their highest level, or above the player's, give no offer.
std::vector<Offer> Upgrades(Pilot& pilot) {
    std::vector<Offer> offers;
    for (FoodType food : Menu()) {
        const auto* recipe = DataBase::Get<Statics::RecipeData>(static_cast<int>(food));
        if (int level = PriceLevelOf(food);
            level < recipe->maxLevel && recipe->requiredLevel <= Player::Current()->GetLevel())
            offers.push_back({recipe->basicUpgradePrice + recipe->addUpgradePrice * static_cast<float>(level),
                              [&pilot, food] { UpgradePrice(pilot, food); }});
    }
    return offers;
}

} // namespace

// Reserve does not apply here: for an order already paid the bot spends down to the last dollar.
bool BuyWhatOrdersLack(Pilot& pilot) {
    return BuyBoxes(pilot, WhatOrdersLack());
}

bool BuyStock(Pilot& pilot) {
    std::vector<IngredientType> low = MenuIngredients();
    std::erase_if(low, [](IngredientType type) { return PiecesInHouse(type) >= PiecesToKeep(type); });
    // The scarcest come first, as the money may not last for all: 3 patties go before 10 loaves,
    // though both are low. Equal counts keep the menu's order.
    std::ranges::stable_sort(low, {}, PiecesInHouse);
    return BuyBoxes(pilot, low);
}

bool Grow(Pilot& pilot) {
    // Novelties go first; upgrades get a turn only if there is no novelty or the cheapest is too
    // dear.
    for (const auto& offers : {Novelties(pilot), Upgrades(pilot)}) {
        auto cheapest = std::ranges::min_element(offers, {}, &Offer::price);
        // The reserve must be left over: with $60 an offer of 45 is bought and one of 50 is not.
        // The test for an empty list has to come first, as there is no price to read.
        if (cheapest == offers.end() || cheapest->price + Reserve > Cash()) continue;
        cheapest->buy();
        CloseComputer(pilot);
        return true;
    }
    return false;
}

} // namespace Playtest
