/*
 * Picks and carries out one kitchen step per call. CookOrders works towards the foods that orders
 * lack, while Prepare tops up the stations and makes fries and drinks ahead. Both reach the
 * cooking through Make, which chooses the fryer, the dispenser or the stand by the category of the
 * recipe. The helpers return true once they have done something, so that the next call judges the
 * kitchen afresh. False means that a station, stock, room or a free tap was wanting, and the loops
 * then try the next food or ingredient.
 */
#include "playtest/bot/Cooking.h"

#include <algorithm>

#include "kitchen/dispenser/DrinkDispenser.h"
#include "kitchen/dispenser/DrinkDispenserButton.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/food/FoodStorage.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "playtest/bot/Pantry.h"
#include "playtest/skills/Burgers.h"
#include "playtest/skills/Cookers.h"
#include "playtest/skills/Stocking.h"
#include "service/day/TimeFlowManager.h"
#include "service/orders/OrderManager.h"

namespace Playtest {
namespace {

/// A station with no more than this of something is topped up when there is time.
constexpr int LowStock = 4;
// Added to the portions that are missing: an order short of 2 asks for 5, and a shortfall of 0
// asks for 3.
constexpr int ReadyPortions = 3;

// Without a box of that type nothing is touched. Otherwise the box is put away after unpacking, so
// that the next step does not start with it in hand.
bool UnpackInto(Pilot& pilot, IngredientType type, Furniture& station) {
    IngredientBox* box = FindBox(type);
    if (!box) return false;
    Unpack(pilot, *box, station);
    PutBoxAway(pilot);
    return true;
}

/// Starts what lies ready, or else loads a cooker that has nothing on the go.
bool RunCooker(Pilot& pilot, Cooker& cooker, IngredientType type) {
    // UnpackInto comes last in the test because it acts. With nothing raw and 2 pieces cooking, no
    // box is fetched; with 2 raw pieces, the whole bracket is skipped and cooking starts.
    Batches batches = BatchesOf(cooker);
    if (batches.raw == 0 && (batches.cooking > 0 || batches.room == 0 || !UnpackInto(pilot, type, cooker)))
        return false;
    StartCooking(pilot, cooker);
    return true;
}

bool SupplyPatties(Pilot& pilot, CookingStand& stand) {
    const auto* tray = stand.GetContainer(IngredientCategoryType::Main, IngredientType::Patty);
    auto grills = Standing<Grill>(FurnitureType::Grill);
    // Cooked patties on any grill go before starting another one, as they can reach the stand in
    // this very step.
    for (Grill* grill : grills) {
        if (BatchesOf(*grill).cooked == 0) continue;
        // The limit is the free room on the tray: a capacity of 10 with 7 patties on it gives 3.
        TakeCookedPatties(pilot, *grill, tray->ContainerCapacity() - tray->IngredientCount());
        PlaceCarried(pilot, stand);
        return true;
    }
    // any_of stops at the first grill where RunCooker did something, which keeps this to one step.
    return std::ranges::any_of(grills, [&](Grill* grill) { return RunCooker(pilot, *grill, IngredientType::Patty); });
}

bool Supply(Pilot& pilot, CookingStand& stand, IngredientType type) {
    return type == IngredientType::Patty ? SupplyPatties(pilot, stand) : UnpackInto(pilot, type, stand);
}

bool MakeBurger(Pilot& pilot, FoodType burger) {
    auto* stand = First<CookingStand>(FurnitureType::CookingStand);
    if (!stand) return false;
    // A missing ingredient takes up the whole step; the burger is stacked in a later call, once
    // nothing is lacking.
    if (IngredientType lacking = LackingFor(*stand, burger); lacking != IngredientType::None)
        return Supply(pilot, *stand, lacking);
    // After closing time even a full warmer takes a burger that an order lacks.
    if (stand->BurgerWarmer()->IsFullStorage() && !TimeFlowManager::Instance()->CheckClosingTime()) return false;
    StackBurger(pilot, *stand, burger);
    return true;
}

bool MakeFries(Pilot& pilot, int portions) {
    auto* fryer = First<PotatoFryer>(FurnitureType::PotatoFryer);
    if (!fryer || fryer->Warmer()->Shelf()->IsFullStorage()) return false;
    if (fryer->Warmer()->GetPotatoAmount() == 0) return RunCooker(pilot, *fryer, IngredientType::Fried);
    return PackFries(pilot, *fryer, portions) > 0;
}

bool MakeDrinks(Pilot& pilot, int drinks) {
    auto* dispenser = First<DrinkDispenser>(FurnitureType::DrinkDispenser);
    if (!dispenser) return false;
    // Drinks already pouring count as made: 3 wanted with 2 taps pouring leaves 1 to pour.
    drinks -=
        static_cast<int>(std::ranges::count_if(dispenser->Buttons(), [](const auto& tap) { return tap->IsPouring(); }));
    if (drinks <= 0) return false;
    if (dispenser->CupCount() == 0) return UnpackInto(pilot, IngredientType::CokeCup, *dispenser);
    if (std::ranges::none_of(dispenser->Buttons(), [](const auto& tap) { return tap->CanPour(); })) return false;
    return PourDrinks(pilot, *dispenser, drinks) > 0;
}

/// Fries and drinks keep, so a few more are made while the player is there.
bool Make(Pilot& pilot, FoodType food, int missing) {
    switch (RecipeOf(food).FoodCategoryType()) {
        case FoodCategoryType::Fried:
            return MakeFries(pilot, missing + ReadyPortions);
        case FoodCategoryType::Coke:
            return MakeDrinks(pilot, missing + 1);
        default:
            return MakeBurger(pilot, food);
    }
}

} // namespace

bool CookOrders(Pilot& pilot) {
    const OrderManager& book = *OrderManager::Instance();
    // The oldest order's foods come first. The partition below is stable, so this order survives
    // within each of its two groups.
    std::vector<FoodType> missing = MissingFoods();
    // Finishing at the stand saves a walk.
    if (auto* stand = First<CookingStand>(FurnitureType::CookingStand); stand && IsDockedAt(*stand))
        std::stable_partition(missing.begin(), missing.end(), [](FoodType food) { return food < FoodType::Coke; });
    // The shortfall still includes drinks that are being poured; MakeDrinks takes those off
    // itself.
    for (FoodType food : missing)
        if (Make(pilot, food, book.Shortfall(food))) return true;
    return false;
}

bool Prepare(Pilot& pilot) {
    auto* stand = First<CookingStand>(FurnitureType::CookingStand);
    for (IngredientType type : MenuIngredients()) {
        // Fries and cups do not go on the stand. MakeFries and MakeDrinks fetch them when their
        // own station has run out.
        if (type == IngredientType::Fried || type == IngredientType::CokeCup || !stand) continue;
        if (StockOf(*stand, type) <= LowStock && Supply(pilot, *stand, type)) return true;
    }
    for (FoodType food : Menu())
        if (food >= FoodType::Coke && TheStore().FoodAmountDict[food] == 0 && Make(pilot, food, 0)) return true;
    return false;
}

} // namespace Playtest
