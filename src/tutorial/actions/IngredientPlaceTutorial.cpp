/*
 * Tracks whether the given box is in the player's hands and checks the distance to the station
 * when the place button is clicked. A click on the box sets the holding flag; the late update
 * clears it once the box is let go and waits for the next pickup.
 */
#include "tutorial/actions/IngredientPlaceTutorial.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerTrigger.h"
#include "tutorial/StepTargets.h"

using Engine::PointerEventType;
using Engine::PointerTrigger;

namespace {

// The limit itself is out of reach: a distance of 1.9 completes the step, exactly 2 does not.
constexpr float STATION_REACH = 2;

} // namespace

void IngredientPlaceTutorial::Init() {
    isLateUpdate = true;
    // Not a listener of the button itself, which loses them all whenever it is bound anew.
    StepTargets::Ensure<PointerTrigger>(*_placeButton->Object())
        .AddEntry(PointerTrigger::MakeEntry(PointerEventType::Click, {this, &IngredientPlaceTutorial::OnPlaceButton}));
    WaitForPickUp();
}

void IngredientPlaceTutorial::WaitForPickUp() {
    isHoldingIngredientBox = false;
    if (!_ingredientBox) return;
    auto& trigger = StepTargets::Ensure<PointerTrigger>(*_ingredientBox);
    // This runs again after every drop, so the old entries must go first, or the pickup listeners
    // would pile up. It removes whatever else was entered on the box's trigger too.
    trigger.ClearEntries();
    trigger.AddEntry(
        PointerTrigger::MakeEntry(PointerEventType::Click, {this, &IngredientPlaceTutorial::OnIngredientBoxPickedUp}));
}

void IngredientPlaceTutorial::OnPlaceButton() {
    // The button's entry stays for good, so clicks that come without a held box or with an
    // unusable button are turned away here.
    if (!isHoldingIngredientBox || !_ingredientBox || !_cookingStation || !_placeButton->IsUsable()) return;
    if (glm::distance(_ingredientBox->Position(), _cookingStation->Position()) < STATION_REACH) CompleteTutorial();
}

void IngredientPlaceTutorial::LateUpdateHandler() {
    // A held box is active and has a parent. Losing either, or the box itself, counts as letting
    // go.
    if (isHoldingIngredientBox && !(_ingredientBox && _ingredientBox->IsActive() && _ingredientBox->Parent()))
        WaitForPickUp();
}

void IngredientPlaceTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_ingredientBox", _ingredientBox);
    fields("_cookingStation", _cookingStation);
    fields.Required("_placeButton", _placeButton);
    fields.Operation("OnIngredientBoxPickedUp", this, &IngredientPlaceTutorial::OnIngredientBoxPickedUp);
}
