#pragma once

#include "shop/computer/MenuTypes.h"
#include "shop/menu/FoodProduct.h"

class MenuBoardGroup;

namespace Game::Computer {

/// Every recipe on sale. It fills the kitchen's recipe book and keeps the menu board up to date.
class PosModel : public Engine::Tracked {
public:
    EPosMenuType PosMenuType = EPosMenuType::Burger;

    PosModel(SceneObject* burgerParent, SceneObject* friedParent, SceneObject* cokeParent);

    void Load();
    /// Whether or not the recipe is bought.
    float GetFoodPrice(FoodType type) const;
    /// Closes any other food's window.
    void OpenIndividual(FoodType type);

    void OnPurchase(FoodProduct* food);
    void OnUpgrade(FoodProduct* food);
    void CheckBoardMenu();

private:
    using Products = OrderedMap<std::string, std::unique_ptr<FoodProduct>>;

    void LoadStaticData(SceneObject* burgerParent, SceneObject* friedParent, SceneObject* cokeParent);
    void AddProduct(const Statics::RecipeData& data, Products& list, SceneObject* parent);

    Products _burgers;
    Products _fried;
    Products _cokes;
    /// All of the above, by food type.
    OrderedMap<int, FoodProduct*> _foods;
    Ref<MenuBoardGroup> _menuBoardGroup;
};

} // namespace Game::Computer
