#pragma once

#include "core/Types.h"

class CookingStand;
class CookingStandContainer;

/// Wires the taps on the container beside it to what the stand's mode makes of them.
class CookingContainerInteract : public Component {
public:
    void Describe(Fields& fields) override;

    void PlaceIngredientDirectly();
    /// With an ingredient in the hand already, returns that one.
    void TakeToHand();
    void MoveIngredient(int index);
    /// Only one that came from this container.
    void ReturnIngredientFromHand();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Ref<CookingStandContainer> _cookingStandContainer;
    Ref<CookingStand> _cookingStand;
    /// Seconds of the flight into the hand.
    float _ingredientDuration = 0.1f;
};
