#pragma once

#include "tutorial/TutorialBase.h"

class Box;
class CustomButton;
class Furniture;
class OrderView;
class PickupDesk;

/// Waits for a number of presses of a HUD element, calls of a customer, dockings at a station or takings of a box.
class UIButtonTutorial : public TutorialBase {
public:
    void Init() override;
    void ActivateTutorial() override;
    /// Each call counts; the last one that is wanted completes the step.
    void CompleteTutorial() override;
    void LateUpdateHandler() override;
    /// The ticket whose tap would call a customer now; null for none.
    static OrderView* FindOrderView();

    void Describe(Fields& fields) override;

private:
    void CleanUp() override;

    int _targetPressCount = 1;
    Ref<SceneObject> _targetButtonRect;
    bool _callEnableOrder = false;
    bool _isEnter = false;
    FurnitureType _targetFurnitureType = FurnitureType::CookingStand;
    bool _isIngredientBoxTake = false;
    BoxType _boxType = BoxType::IngredientBox;

    Ref<CustomButton> _targetButton;
    Ref<PickupDesk> _pickupDesk;
    Ref<Furniture> _furniture;
    Ref<Box> _box;
    int count = 0;
};
