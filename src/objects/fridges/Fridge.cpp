/*
 * Answers requests for an ingredient container by handing the fridge's own list, filled through
 * Describe, to the search in IngredientContainer; findEmptyPlace is passed on unchanged.
 */
#include "objects/fridges/Fridge.h"

#include "engine/assets/Fields.h"
#include "kitchen/ingredients/IngredientContainer.h"

void Fridge::Describe(Fields& fields) {
    Furniture::Describe(fields);
    fields("_ingredientContainers", _ingredientContainers);
}

IngredientContainer* Fridge::GetContainer(IngredientCategoryType categoryType, IngredientType ingredientType,
                                          bool findEmptyPlace) {
    return IngredientContainer::FindIn(_ingredientContainers, categoryType, ingredientType, findEmptyPlace);
}
