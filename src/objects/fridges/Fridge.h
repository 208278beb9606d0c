#pragma once

#include "objects/furniture/Furniture.h"
#include "objects/furniture/IIngredientContainer.h"

/// A fridge that holds loose ingredients in containers, from which the hands, the grill and the fryer take them.
class Fridge : public Furniture, public IIngredientContainer {
public:
    void Describe(Fields& fields) override;
    IngredientContainer* GetContainer(Common::Enums::IngredientCategoryType categoryType,
                                      Common::Enums::IngredientType ingredientType, bool findEmptyPlace) override;

private:
    std::vector<Ref<IngredientContainer>> _ingredientContainers;
};
