#pragma once

#include "objects/furniture/Furniture.h"

class IngredientBox;

/// A fridge that stores whole boxes of one ingredient, one on each anchor. The boxes' own records say where they are.
class BoxFridge : public Furniture {
public:
    void Describe(Fields& fields) override;
    void Init() override;

    /// Takes the held box into its first free slot. False, with a toast, if it refuses.
    bool StoreBox(IngredientBox* box, bool isImmediately);
    /// The take button: the box in the last occupied slot goes into the hand.
    void TakeBoxForPlayer();
    /// Puts a loaded box into its saved slot, if that is free.
    bool PlaceBox(IngredientBox* box);
    void PlayOpenSound();

    Common::Enums::IngredientType IngredientType() const { return _ingredientType; }
    /// One for each slot; null is free.
    const std::vector<Ref<IngredientBox>>& Boxes() const { return _boxes; }
    bool HasRoom() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Seat(IngredientBox* box, int slot, bool isImmediately);

    Common::Enums::BoxType _boxType = Common::Enums::BoxType::IngredientBox;
    Common::Enums::IngredientType _ingredientType = Common::Enums::IngredientType::None;
    std::vector<Ref<SceneObject>> _presetAnchors;
    std::vector<Ref<IngredientBox>> _boxes;
};
