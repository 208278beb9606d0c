#pragma once

#include "tutorial/counting/CountingTutorial.h"

class InteractableSprite;

/// Counts an action on foods. For buying a recipe or raising a price it points at the menu board's entries, once the
/// store's level allows them.
class FoodCountingTutorial : public CountingTutorial<FoodType> {
public:
    void CheckLevel();

private:
    void OnEnable() override;
    void CleanUp() override;

    /// Of each target's recipe.
    std::vector<int> _requiredLevels;
    /// The entries that this step gave an arrow.
    std::vector<Ref<InteractableSprite>> _interactableSprites;
};
