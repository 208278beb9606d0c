/*
 * Builds burgers at the cooking stand by tapping ingredient containers in the order of the recipe.
 * `LackingFor` tells beforehand whether the stock is enough; the stacking itself does not ask, and
 * throws `Stuck` when a container cannot be found. `StackBurger` clears the place, stacks the
 * layers and waits for the stand's verdict, while `StackLayers` alone adds to what is there. Only
 * the first food place of the stand is used, so there must be one.
 */
#include "playtest/skills/Burgers.h"

#include <fmt/core.h>

#include "core/ui/UIManager.h"
#include "kitchen/food/FoodManager.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "playtest/skills/Handling.h"

namespace Playtest {
namespace {

const std::vector<IngredientType>& LayersOf(FoodType burger) {
    return RecipeOf(burger).Ingredients();
}

CookingStandContainer& ContainerWith(const CookingStand& stand, IngredientType type) {
    // Several containers may hold the same type, so the search goes on past one that has nothing
    // to give.
    for (CookingStandContainer* container : stand.IngredientContainers())
        if (container->Type() == type && container->HasSlot(false)) return *container;
    throw Stuck(fmt::format("the stand has no {} left", Engine::EnumName(type)));
}

} // namespace

const Common::Recipe& RecipeOf(FoodType food) {
    const Common::Recipe* recipe = FoodManager::Instance()->GetRecipe(food);
    if (!recipe) throw Stuck(fmt::format("there is no recipe for {}", Engine::EnumName(food)));
    return *recipe;
}

int StockOf(const CookingStand& stand, IngredientType type) {
    int stock = 0;
    // Sums over all containers of the type, as the stock may be spread over more than one.
    for (const CookingStandContainer* container : stand.IngredientContainers())
        if (container->Type() == type) stock += container->IngredientCount();
    return stock;
}

IngredientType LackingFor(const CookingStand& stand, FoodType burger) {
    const auto& layers = LayersOf(burger);
    // Compares the stock with how often the layer occurs in the whole recipe. For a burger with
    // two patties and a stock of one, 1 < 2 returns the patty at its first layer.
    for (IngredientType type : layers)
        if (StockOf(stand, type) < std::ranges::count(layers, type)) return type;
    return IngredientType::None;
}

void StackLayers(Pilot& pilot, CookingStand& stand, const std::vector<IngredientType>& layers) {
    Dock(pilot, stand);
    CookingFood& place = *stand.FoodPlaces().front();
    for (IngredientType type : layers) {
        // Waits before each tap, because the place may still be checking what was stacked before
        // this call.
        pilot.WaitUntil([&] { return !place.IsChecking(); }, 2, "the last burger to be checked");
        // Looked up again for each layer, since the tap before may have emptied the container.
        pilot.Tap(*ContainerWith(stand, type).Object());
        // In this mode the first tap does not finish the layer; a second one, on the food place,
        // has to follow.
        if (stand.CookingMode() == CookingMode::Hand) pilot.Tap(*place.Object());
    }
}

void StackBurger(Pilot& pilot, CookingStand& stand, FoodType burger) {
    Dock(pilot, stand);
    const CookingFood& place = *stand.FoodPlaces().front();
    // Leftover layers would end up under the new burger and spoil the match with its recipe.
    if (!place.Ingredients().empty()) ResetStack(pilot, stand);
    StackLayers(pilot, stand, LayersOf(burger));
    // `StackLayers` returns while the last layer may still be landing, so the verdict is read only
    // after the check is over.
    pilot.WaitUntil([&] { return !place.IsChecking(); }, 2, "the burger to be checked");
    if (!place.IsFoundRecipe()) throw Stuck(fmt::format("the stand did not accept the {}", Engine::EnumName(burger)));
}

void ResetStack(Pilot& pilot, CookingStand& stand) {
    Dock(pilot, stand);
    pilot.Press(UIManager::InGameUI()->ResetButton());
}

} // namespace Playtest
