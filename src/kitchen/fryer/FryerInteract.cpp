/*
 * Gives scenes two named operations for taking food by hand and answers a failed take with a
 * toast. The cooked take goes to the fryer looked up at creation, while the raw take goes straight
 * to the fridges.
 */
#include "kitchen/fryer/FryerInteract.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/station/RawSupply.h"

using Util::SimpleTM::SimpleToastMessage;

void FryerInteract::Describe(Fields& fields) {
    CookerInteract::Describe(fields);
    fields.Operation("TakeCookedFriesFromFryer", this, &FryerInteract::TakeCookedFriesFromFryer);
    fields.Operation("TakePotatoFromFridge", this, &FryerInteract::TakePotatoFromFridge);
}

void FryerInteract::OnCreate() {
    CookerInteract::OnCreate();
    _fryer = Get<PotatoFryer>();
}

void FryerInteract::TakeCookedFriesFromFryer() {
    if (!_fryer->OfferCooked(IngredientType::Fried)) SimpleToastMessage::Show("<color=red>There is no cooked Fries!!");
}

void FryerInteract::TakePotatoFromFridge() {
    // The search asks for the type Fried, the same one that the cooked take uses.
    if (IngredientContainer* source = RawSupply::FindInFridges(IngredientType::Fried))
        RawSupply::TakeFrom(*source, false);
    else
        SimpleToastMessage::Show("There is no Potato!!");
}
