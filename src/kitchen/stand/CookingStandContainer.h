#pragma once

#include "core/ui/EventTriggerPair.h"
#include "kitchen/ingredients/IngredientContainer.h"

class CookingStand;

/// One of the stand's trays, which the docked player taps.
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
    const ::EventTriggerPair& EventTriggerPair() const { return _eventTriggerPair; }

private:
    Ref<CookingStand> _cookingStand;
    ::EventTriggerPair _eventTriggerPair;
};
