#pragma once

#include "objects/furniture/Furniture.h"

class FoodStorage;
class Ingredient;
class IngredientStorage;

/// The bin of loose fries beside the fryer, and the shelf on which they wait once they are packed. It has no id
/// and no record: the fryer saves what it holds.
class PotatoWarmer : public Furniture {
public:
    /// The shelf's events, passed on.
    Event<FoodType> OnStoreFood;
    Event<FoodType> OnRemoveFood;

    void Describe(Fields& fields) override;
    void OnPointerUp() override;

    /// Makes one portion of French Fries from the top fry, or says why not.
    void Package();

    // For loading: these raise no store event.
    /// One more fry on the pile, its physics off; null when the pile is full.
    Ingredient* FillPotato();
    /// One more portion on the shelf; false when the shelf is full.
    bool FillFried();

    int GetPotatoAmount() const;
    IngredientStorage* Pile() const { return _ingredientStorage; }
    FoodStorage* Shelf() const { return _foodStorage; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<IngredientStorage> _ingredientStorage;
    Ref<FoodStorage> _foodStorage;
};
