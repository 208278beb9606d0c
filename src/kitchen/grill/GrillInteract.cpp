/*
 * Connects docking at the grill with the shared take button, and offers scenes an operation that
 * fetches a raw patty from the fridges. Reaching the grill binds the button to the cooked take,
 * which shows a toast only when the grill has nothing to offer.
 */
#include "kitchen/grill/GrillInteract.h"

#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "kitchen/grill/Grill.h"
#include "kitchen/station/RawSupply.h"

void GrillInteract::Describe(Fields& fields) {
    CookerInteract::Describe(fields);
    fields.Operation("TakePattyFromFridge", this, &GrillInteract::TakePattyFromFridge);
}

void GrillInteract::OnCreate() {
    CookerInteract::OnCreate();
    _grill = Get<Grill>();
}

void GrillInteract::OnEnable() {
    CookerInteract::OnEnable();
    OnReached.Add(this, &GrillInteract::Reach);
}

void GrillInteract::OnDisable() {
    CookerInteract::OnDisable();
    OnReached.Remove(this, &GrillInteract::Reach);
}

void GrillInteract::Reach() {
    UIManager::EnableButton(true, UIManager::InGameUI()->TakeButton(),
                            {this, &GrillInteract::TakeCookedPattyFromGrill});
}

void GrillInteract::TakeCookedPattyFromGrill() {
    if (_grill->OfferCooked(IngredientType::Patty)) return;
    Util::SimpleTM::SimpleToastMessage::Show("<color=red>There is no cooked Patty!!");
}

void GrillInteract::TakePattyFromFridge() {
    // The search result goes on unchecked, because FetchPatty answers null with its own toast.
    _grill->FetchPatty(RawSupply::FindInFridges(IngredientType::Patty), false);
}
