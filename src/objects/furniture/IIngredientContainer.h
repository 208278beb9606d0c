#pragma once

#include "core/common/Enums.h"

class IngredientContainer;

/// A station or fridge that holds ingredient containers.
class IIngredientContainer {
public:
    virtual ~IIngredientContainer() = default;

    /// Its first container of exactly that kind with a free slot (`findEmptyPlace`) or else an occupied one.
    virtual IngredientContainer* GetContainer(Common::Enums::IngredientCategoryType categoryType,
                                              Common::Enums::IngredientType ingredientType, bool findEmptyPlace) = 0;
};
