#pragma once

#include "objects/furniture/Furniture.h"
#include "objects/furniture/IIngredientContainer.h"

/// A shelf that neither takes nor gives ingredients.
class Shelf : public Furniture, public IIngredientContainer {
public:
    IngredientContainer* GetContainer(Common::Enums::IngredientCategoryType, Common::Enums::IngredientType,
                                      bool) override {
        return nullptr;
    }
};
