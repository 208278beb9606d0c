/*
 * Finds the wanted container at the stand where the player is docked, has the others disabled, and
 * completes on a click on it. The search runs on activation and again in each late update until it
 * succeeds, so the player may dock after the step has begun.
 */
#include "tutorial/actions/IngredientContainerTutorial.h"

#include "core/ui/UIManager.h"
#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "kitchen/stand/CookingStand.h"
#include "kitchen/stand/CookingStandContainer.h"
#include "tutorial/StepTargets.h"

using Engine::PointerEventType;
using Engine::PointerTrigger;

void IngredientContainerTutorial::ActivateTutorial() {
    TutorialBase::ActivateTutorial();
    FindTarget();
}

void IngredientContainerTutorial::FindTarget() {
    auto* stand = dynamic_cast<CookingStand*>(StepTargets::DockedAt());
    // An existing target ends the search, which keeps the click from being subscribed to twice.
    if (_targetObject.Target() || !stand || !IsInProgress()) return;
    CookingStandContainer* container =
        stand->GetContianerWhileDisableOthers(_ingredientCategoryType, _ingredientType, false);
    if (!container) return;
    _targetObject.PointAt(container);

    _eventTrigger = &StepTargets::Ensure<PointerTrigger>(*container->Object());
    // An existing click entry is reused and a missing one is made without a listener, so both
    // cases subscribe through the same line below.
    if (!_eventTrigger->FindEntry(PointerEventType::Click))
        _eventTrigger->AddEntry(PointerTrigger::MakeEntry(PointerEventType::Click, nullptr));
    _pointerUpEntry = _eventTrigger->FindEntry(PointerEventType::Click);
    _pointerUpEntry->callback.Add(this, &IngredientContainerTutorial::CompleteTutorial);
}

void IngredientContainerTutorial::CleanUp() {
    UIManager::Hide();
    if (const auto entry = std::exchange(_pointerUpEntry, nullptr)) entry->callback.RemoveAll(this);
    // The container has to be read from the arrow before Clear drops it. Its collider is switched
    // off along with the listener.
    const InteractableObject* container = _targetObject.Target();
    if (container && container->TriggerCollider()) container->TriggerCollider()->SetEnabled(false);
    _targetObject.Clear();
}

void IngredientContainerTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_ingredientType", _ingredientType);
    fields("_ingredientCategoryType", _ingredientCategoryType);
}
