#pragma once

#include "kitchen/ingredients/IngredientContainer.h"

class CookingStand;

/// One of the stand's trays, which the docked player taps. Its trigger collider receives the taps.
class CookingStandContainer : public IngredientContainer {
public:
    /// Tapped with empty hands.
    Event<> OnClick;
    /// The stand has finished a burger.
    Event<> OnComplete;

    void Describe(Fields& fields) override;
    void Init() override;

    void Click();
    /// The slot of its top ingredient that is on no food place; -1 for none.
    int GetIngredientIndex() const;
    void SetTrigger(bool isEnabled);

private:
    Ref<CookingStand> _cookingStand;
};
