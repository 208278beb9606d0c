#pragma once

#include "kitchen/station/StockedStation.h"

class CookingFood;
class CookingStandContainer;
class FoodStorage;
class Ingredient;

/// What a tap on a container does: takes its top ingredient into the hand, stacks it on the first place, or nothing.
ENGINE_ENUM(CookingMode, Hand, DirectToStack, FullAuto);

/// Where burgers are stacked: a row of containers, the places to build on, and the warmer for finished burgers.
/// A container lends its ingredients and goes on counting them until they become part of a finished burger.
class CookingStand : public StockedStation {
public:
    using Category = Common::Enums::IngredientCategoryType;
    using Kind = Common::Enums::IngredientType;

    /// The size of a burger in the warmer, against one on the board.
    static constexpr float StoredBurgerScale = 0.7f;

    /// The reset button was pressed.
    Event<> OnReset;

    CookingStand() : StockedStation("Tap to cook") {}

    void Describe(Fields& fields) override;
    void Load(const ::StorableFurnitureData& data) override;

    using StockedStation::GetContainer;
    CookingStandContainer* GetCookingContainer(Category categoryType, Kind ingredientType, bool findEmptyPlace) const;
    /// The first of that kind, whatever it holds.
    CookingStandContainer* GetContainer(Category categoryType, Kind ingredientType) const;
    /// For the tutorial: only containers of that kind take taps from now on. Gives the last of them.
    CookingStandContainer* GetContianerWhileDisableOthers(Category categoryType, Kind ingredientType,
                                                          bool findEmptyPlace);

    /// Takes the ingredient out of a slot and remembers whose it is.
    Ingredient* Lend(CookingStandContainer* container, int index);
    /// Returns an ingredient to the container that lent it, or puts a new one into the first with room, and saves.
    /// One that finds no free slot goes to its pool, and off its lender's count.
    void SetIngredient(Ingredient* ingredient);
    /// A lent ingredient has become part of a burger: it comes off its lender's count.
    void UseUp(Ingredient* ingredient);
    /// How many of this container's ingredients are on a place or in the hand.
    int LentCount(const CookingStandContainer* container) const;

    void ResetCookingStand();
    /// Switch the containers' tap colliders.
    void EnableContainers() { SetContainerTriggers(true); }
    void DisableContainers() { SetContainerTriggers(false); }

    /// Hand mode: the focus ray rests while an ingredient is in the hand.
    void HoldOnPlayerHand(Ingredient* ingredient, CookingStandContainer* container);
    void InitIngredientOnPlayerHand();
    CookingStandContainer* CurrentContainer() const { return _currentContainer; }
    Ingredient* CurrentIngredientOnPlayerHand() const { return _currentIngredientOnPlayerHand; }

    ::CookingMode CookingMode() const { return _cookingMode; }
    /// In the order of the saved counts.
    const std::vector<Ref<CookingStandContainer>>& IngredientContainers() const { return _ingredientContainers; }
    const std::vector<Ref<CookingFood>>& FoodPlaces() const { return _foodPlaces; }
    FoodStorage* BurgerWarmer() const { return _burgerWarmer; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Loan {
        Ref<Ingredient> ingredient;
        Ref<CookingStandContainer> lender;
    };

    /// The lender, or null if the ingredient was not lent.
    CookingStandContainer* EndLoan(const Ingredient* ingredient);
    void SetContainerTriggers(bool isEnabled);
    void RestoreBurgers(const std::vector<int>& savedCounts);
    void HoldBurgersWhileCarried();

    ::CookingMode _cookingMode = ::CookingMode::DirectToStack;
    std::vector<Ref<CookingStandContainer>> _ingredientContainers;
    std::vector<Ref<CookingFood>> _foodPlaces;
    Ref<FoodStorage> _burgerWarmer;
    std::vector<Loan> _loans;
    Ref<CookingStandContainer> _currentContainer;
    Ref<Ingredient> _currentIngredientOnPlayerHand;
};
