#pragma once

#include "shop/manage/Manage.h"
#include "shop/menu/Pos.h"
#include "shop/store/Store.h"

namespace Game::Computer {

class CartView;

/// Owns the three tabs and shows one of them at a time.
class ComputerModel {
public:
    ComputerModel(StoreView* storeView, ManageView* manageView, PosView* posView, CartView* cartView);

    void Load();
    void Open(EComputeMenuType type);
    EComputeMenuType ComputeMenuType() const { return _computeMenuType; }

    void OpenMenuIndividual(FoodType type) { _pos.OpenIndividual(type); }
    float GetFoodPrice(FoodType type) const { return _pos.GetFoodPrice(type); }
    int GetIngredientCountInBox(IngredientType type) const { return _store.GetIngredientCountInBox(type); }

private:
    EComputeMenuType _computeMenuType = EComputeMenuType::Store;
    // Built in this order, so the store hears of a bought recipe before the menu does.
    Store _store;
    Manage _manage;
    Pos _pos;
};

} // namespace Game::Computer
