#pragma once

#include "kitchen/station/Cooker.h"

class FryerContainer;
class IngredientStorage;
class PotatoWarmer;

/// Fries potatoes, a basket at a time, and tips them into the warmer beside it. Its record covers the warmer too:
/// the baskets' counts, the loose fries and the packed portions.
class PotatoFryer : public Cooker {
public:
    PotatoFryer() : Cooker("Tap to use fryer") {}

    void Describe(Fields& fields) override;
    void Init() override;
    void Save() override;
    void Load(const ::StorableFurnitureData& data) override;

    bool CheckFryerForPlacement(int index) const { return CheckForPlacement(index); }
    const std::vector<Ref<FryerContainer>>& FryerContainers() const { return _fryerContainers; }
    PotatoWarmer* Warmer() const { return _potatoWarmer; }

    bool HasRoomForFries() const;
    /// Flies a cooked fry to the warmer's pile. False, with a toast, when the pile is full.
    bool StoreIngredient(Ingredient* ingredient);

    /// The warmer is a piece of its own, with its own focus, except while the two are carried.
    void SetWarmerParent();
    void FreeWarmer();

    // The pile has changed.
    void StoreIngredient(IngredientType type);
    void RemoveIngredient(IngredientType type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void LetFriesTumble(bool isLoose);

    std::vector<Ref<FryerContainer>> _fryerContainers;
    Ref<PotatoWarmer> _potatoWarmer;
    Ref<IngredientStorage> _friedIngredientWarmer;
};
