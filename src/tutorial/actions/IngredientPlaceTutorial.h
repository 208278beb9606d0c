#pragma once

#include "tutorial/TutorialBase.h"

/// Waits for the place button while a given box is held near a given station.
class IngredientPlaceTutorial : public TutorialBase {
public:
    void OnIngredientBoxPickedUp() { isHoldingIngredientBox = true; }

    void Init() override;
    void LateUpdateHandler() override;
    void Describe(Fields& fields) override;

private:
    void WaitForPickUp();
    void OnPlaceButton();

    Ref<SceneObject> _ingredientBox, _cookingStation;
    Ref<Engine::Button> _placeButton;
    bool isHoldingIngredientBox = false;
};
