#pragma once

#include "core/Types.h"

namespace Game::Computer {

class FoodProduct;

/// What the computer's tabs tell one another. The purchase events are also raised at start-up, once for everything
/// that was bought before.
class ComputerCommand {
public:
    static Event<FoodProduct*>& RecipePurchaseEvent();
    /// A recipe's price level was set.
    static Event<FoodProduct*>& RecipeUpgradeEvent();
    static Event<>& FurniturePurchaseEvent();
};

} // namespace Game::Computer
