#pragma once

#include "tutorial/counting/CountingTutorial.h"

/// Counts an action on ingredients. While it counts purchases in the tutorial, the cart accepts just its targets.
class IngredientCountingTutorial : public CountingTutorial<IngredientType> {
private:
    void OnEnable() override;
    void CleanUp() override;
};
