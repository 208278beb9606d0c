#pragma once

#include "core/common/Enums.h"
#include "playtest/Pilot.h"

class CookingStand;
namespace Common {
class Recipe;
}

/// Work at the cooking stand. These dock there, and stay docked.
namespace Playtest {

/// The food's recipe; `Stuck` when the tables gave none.
const Common::Recipe& RecipeOf(FoodType food);

/// What the stand holds of an ingredient, lent pieces included.
int StockOf(const CookingStand& stand, IngredientType type);
/// The first ingredient of which the stand has too little for that burger; None if it has everything.
IngredientType LackingFor(const CookingStand& stand, FoodType burger);

/// Taps the container of each layer, on top of whatever is stacked already. Does not wait for the last to land.
void StackLayers(Pilot& pilot, CookingStand& stand, const std::vector<IngredientType>& layers);
/// Ends with one more of that burger in the warmer, or on its way there.
void StackBurger(Pilot& pilot, CookingStand& stand, FoodType burger);
void ResetStack(Pilot& pilot, CookingStand& stand);

} // namespace Playtest
