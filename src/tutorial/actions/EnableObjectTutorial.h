#pragma once

#include "tutorial/GuideArrow.h"
#include "tutorial/TutorialBase.h"

/// Points at a box, a piece of furniture or a finished food until the player looks at it. A trash can counts only
/// while he carries something to it.
class EnableObjectTutorial : public TutorialBase {
public:
    void OnTargetObjectClicked() { CompleteTutorial(); }

    void Init() override { isUpdate = true; }
    void UpdateHandler() override;
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void CleanUp() override;
    void AddTarget(InteractableObject* target);
    InteractableObject* FindFood() const;
    bool WantsTrashCan() const { return _boxType == BoxType::None && _furnitureType == FurnitureType::TrashCan; }

    // The first of these that is set decides.
    BoxType _boxType = BoxType::None;
    FurnitureType _furnitureType = FurnitureType::None;
    FoodType _foodType = FoodType::None;
    Ref<InteractableObject> _targetObject;

    /// Any of them will do; the first has the arrows.
    std::vector<Ref<InteractableObject>> _targetObjects;
    GuideArrow _arrow;
};
