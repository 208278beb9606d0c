/*
 * Declares the step that waits for a tap on one ingredient container, retrying the search in late
 * update until a stand offers it.
 */
#pragma once

#include "engine/ui/PointerTrigger.h"
#include "tutorial/GuideArrow.h"
#include "tutorial/TutorialBase.h"

/// At the cooking stand: leaves one container tappable, and waits for the tap.
class IngredientContainerTutorial : public TutorialBase {
public:
    void Init() override { isLateUpdate = true; }
    void ActivateTutorial() override;
    void LateUpdateHandler() override { FindTarget(); }
    void Describe(Fields& fields) override;

private:
    void CleanUp() override;
    void FindTarget();

    IngredientType _ingredientType = IngredientType::None;
    IngredientCategoryType _ingredientCategoryType = IngredientCategoryType::None;

    GuideArrow _targetObject;
    Ref<Engine::PointerTrigger> _eventTrigger;
    // Kept from the search to the cleanup, which needs this same entry to take the listener off.
    Engine::PointerTrigger::EntryPtr _pointerUpEntry;
};
