/*
 * Hands out references to three events kept in one shared object, so whoever raises an event and
 * whoever listens to it meet on the same instance without knowing each other.
 */
#include "shop/computer/ComputerCommand.h"

#include "engine/base/Static.h"

namespace Game::Computer {
namespace {

struct Events {
    Event<FoodProduct*> recipePurchase;
    Event<FoodProduct*> recipeUpgrade;
    Event<> furniturePurchase;
};

} // namespace

Event<FoodProduct*>& ComputerCommand::RecipePurchaseEvent() {
    return Engine::Static<Events>().recipePurchase;
}

Event<FoodProduct*>& ComputerCommand::RecipeUpgradeEvent() {
    return Engine::Static<Events>().recipeUpgrade;
}

Event<>& ComputerCommand::FurniturePurchaseEvent() {
    return Engine::Static<Events>().furniturePurchase;
}

} // namespace Game::Computer
