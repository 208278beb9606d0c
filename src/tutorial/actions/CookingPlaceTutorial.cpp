/*
 * Narrows the stand's food places down to the middle one and completes when that place raises
 * AfterAction. Activation needs the player docked at a cooking stand; the cleanup switches the
 * other places on again and drops the subscription.
 */
#include "tutorial/actions/CookingPlaceTutorial.h"

#include "core/common/Logger.h"
#include "core/ui/UIManager.h"
#include "engine/physics/Collider.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"
#include "tutorial/StepTargets.h"

void CookingPlaceTutorial::ActivateTutorial() {
    TutorialBase::ActivateTutorial();
    _cookingStand = dynamic_cast<CookingStand*>(StepTargets::DockedAt());
    if (!_cookingStand) return;
    const auto& places = _cookingStand->FoodPlaces();
    if (places.empty()) return Logger::Log("The cooking stand has no food place");

    // Integer division: 5 places give index 2, 4 give 2 as well, and a single one gives 0.
    _targetIndex = static_cast<int>(places.size()) / 2;
    _targetObject = places[_targetIndex];
    SwitchPlaces(false, _targetIndex);
    _targetObject->AfterAction.Add(this, &CookingPlaceTutorial::CompleteTutorial);
    _arrow.PointAt(_targetObject);
}

void CookingPlaceTutorial::SwitchPlaces(bool isEnable, int except) const {
    const auto& places = _cookingStand->FoodPlaces();
    for (int i = 0; i < std::ssize(places); ++i)
        if (i != except && places[i]->TriggerCollider()) places[i]->TriggerCollider()->SetEnabled(isEnable);
}

void CookingPlaceTutorial::CleanUp() {
    UIManager::Hide();
    _arrow.Clear();
    // No index equals -1, so this switches every place that has a collider back on.
    if (_cookingStand) SwitchPlaces(true, -1);
    if (CookingFood* place = std::exchange(_targetObject, nullptr)) place->AfterAction.RemoveAll(this);
}
