#pragma once

#include "shop/computer/MenuTypes.h"
#include "shop/store/IngredientProduct.h"

namespace Game::Computer {

class FoodProduct;

/// The ingredient cards, in a list of main ingredients and a list of the rest.
class StoreModel {
public:
    EStoreMenuType StoreMenuType = EStoreMenuType::Sub;

    StoreModel(SceneObject* mainParent, SceneObject* subParent) { LoadStaticData(mainParent, subParent); }

    /// Puts the ingredients that this recipe opens on sale, for good.
    void ActiveProduct(const FoodProduct& food);
    int GetIngredientCountInBox(IngredientType type) const;

private:
    using Products = OrderedMap<std::string, std::unique_ptr<IngredientProduct>>;

    void LoadStaticData(SceneObject* mainParent, SceneObject* subParent);
    Products& ListOf(const Statics::IngredientData& data);

    Products _mainIngredients;
    Products _subIngredients;
};

} // namespace Game::Computer
