#pragma once

#include "tutorial/GuideArrow.h"
#include "tutorial/TutorialBase.h"

/// Points at a box until the player looks at it, and stops him there.
class EnableIngredientBoxTutorial : public TutorialBase {
public:
    void OnTargetObjectClicked() { CompleteTutorial(); }

    void Init() override { isUpdate = true; }
    void UpdateHandler() override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void CleanUp() override;

    /// With None, the box is found by its ingredient.
    BoxType _boxType = BoxType::None;
    IngredientType _ingredientType = IngredientType::None;
    GuideArrow _targetObject;
};
