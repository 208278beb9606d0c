/*
 * Passes purchases, price upgrades and condition checks on to the menu entries of single foods.
 * Load pairs the entries with the food table by position, and the later events find their entry by
 * the id that it reports. An event for a food without an entry is dropped.
 */
#include "shop/board/MenuBoardGroup.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/base/Error.h"
#include "shop/board/MenuBoard.h"
#include "shop/board/MenuBoardView.h"
#include "shop/menu/FoodProduct.h"

using Game::Computer::FoodProduct;

void MenuBoardGroup::Init(const Foods& /*foods*/) {
    for (MenuBoard* menu : _menus) menu->Init();
}

void MenuBoardGroup::Load(const Foods& foods) {
    int type = 0;
    for (MenuBoard* menu : _menus) {
        // The type is raised before the lookup, so entry 0 asks for food 1 and entry 1 for food 2.
        if (FoodProduct* const* food = foods.Find(++type)) {
            menu->Load(*food);
        } else {
            Engine::Warn(fmt::format("the menu board has an entry for food {}, which RecipeData lacks", type));
            menu->Object()->SetActive(false);
        }
    }
}

void MenuBoardGroup::OnPurchaseEvent(FoodProduct* food) {
    if (MenuBoard* menu = Find(food->GetFoodType())) menu->OnPurchase(food);
}

void MenuBoardGroup::OnUpgradeEvent(FoodProduct* food) {
    if (MenuBoard* menu = Find(food->GetFoodType())) menu->OnUpgrade(food);
}

void MenuBoardGroup::CheckMeetCondition() {
    for (MenuBoard* menu : _menus) menu->CheckMeetCondition();
}

InteractableSprite* MenuBoardGroup::GetInteractableSprite(FoodType type) const {
    const MenuBoard* menu = Find(type);
    return menu && menu->View() ? menu->View()->Button() : nullptr;
}

MenuBoard* MenuBoardGroup::Find(FoodType type) const {
    // An id of 0 matches nothing, not even a food type whose value is 0.
    for (MenuBoard* menu : _menus)
        if (menu->Id() != 0 && menu->Id() == static_cast<int>(type)) return menu;
    return nullptr;
}

void MenuBoardGroup::Describe(Fields& fields) {
    fields("_menus", _menus);
}
