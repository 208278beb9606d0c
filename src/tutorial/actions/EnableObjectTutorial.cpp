/*
 * Collects one or two targets when the step is enabled, then polls them until one has the focus.
 * The settings choose the targets, and the arrow stays on the first that was found. The cleanup
 * empties the list, so a later start collects afresh.
 */
#include "tutorial/actions/EnableObjectTutorial.h"

#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "objects/boxes/Box.h"
#include "objects/furniture/TrashCan.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"
#include "tutorial/StepTargets.h"

void EnableObjectTutorial::OnEnable() {
    TutorialBase::OnEnable();
    if (WantsTrashCan()) {
        // The staff's trash can goes in first and gets the arrow. The furniture branch below then
        // adds the first trash can in the store, so either one can complete the step.
        AddTarget(StoreManager::Instance()->Store()->GetFirstStaffTrashCan());
        // With no staff trash can the step is over at once, before the general search adds any
        // target.
        if (_targetObjects.empty()) return CompleteTutorial();
    }
    if (_boxType != BoxType::None)
        AddTarget(StepTargets::FirstBox(_boxType));
    else if (_furnitureType != FurnitureType::None)
        AddTarget(StepTargets::FirstFurniture(_furnitureType));
    else
        AddTarget(_foodType != FoodType::None ? FindFood() : _targetObject.Get());
}

void EnableObjectTutorial::AddTarget(InteractableObject* target) {
    // A search that found nothing adds no entry, so front() below always has an element to return.
    if (!target) return;
    _targetObjects.emplace_back(target);
    _arrow.PointAt(_targetObjects.front());
}

// Looks only at the first cooking stand, and returns the first finished food of the wanted type
// there, or null.
InteractableObject* EnableObjectTutorial::FindFood() const {
    const auto* stand = dynamic_cast<CookingStand*>(StepTargets::FirstFurniture(FurnitureType::CookingStand));
    if (!stand) return nullptr;
    for (const CookingFood* place : stand->FoodPlaces())
        if (Food* food = place->FinishedFood(); food && food->Type() == _foodType) return food;
    return nullptr;
}

void EnableObjectTutorial::UpdateHandler() {
    if (WantsTrashCan() && Player::Current()->PlayerInteract()->IsInteracting()) return;
    auto hasFocus = [](const InteractableObject* target) { return target && target->IsEnabled(); };
    // False for an empty list, so a step without targets does not complete here.
    if (std::ranges::any_of(_targetObjects, hasFocus)) CompleteTutorial();
}

void EnableObjectTutorial::CleanUp() {
    _arrow.Clear();
    _targetObjects.clear();
}

void EnableObjectTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_boxType", _boxType);
    fields("_furnitureType", _furnitureType);
    fields("_foodType", _foodType);
    fields("_targetObject", _targetObject);
    fields.Operation("OnTargetObjectClicked", this, &EnableObjectTutorial::OnTargetObjectClicked);
}
