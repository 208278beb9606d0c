/*
 * Runs one basket's cooking cycle on top of the shared timer. The cooking state lives in the
 * container, where BeginCooking sets it and IsCooking reads it back. When the time is up, the
 * after-timer event clears that state, swaps the potatoes and registers each resulting fry with
 * the store manager.
 */
#include "kitchen/fryer/FryerTimer.h"

#include "core/store/StoreManager.h"
#include "kitchen/fryer/FryerContainer.h"
#include "kitchen/fryer/PotatoFryer.h"
#include "kitchen/ingredients/Ingredient.h"

FryerTimer::FryerTimer()
    : CookTimer({.alreadyCooking = "Fryer {0} is already Cooking!!",
                 .notCleared = "Take every cooked fries first!!",
                 .empty = "Fryer {0} is empty!!",
                 .started = "Fryer {0} has just started cooking!!"}) {}

void FryerTimer::OnEnable() {
    CookTimer::OnEnable();
    OnAfterTimer.Add(this, &FryerTimer::ReplaceWithCookedFries);
}

void FryerTimer::OnDisable() {
    CookTimer::OnDisable();
    OnAfterTimer.Remove(this, &FryerTimer::ReplaceWithCookedFries);
}

bool FryerTimer::IsCooking() const {
    return FryerContainer() && FryerContainer()->IsCooking();
}

PotatoFryer* FryerTimer::Fryer() const {
    // Looked up on first use and then kept; a search that finds nothing is repeated at the next
    // call.
    if (!_fryer) _fryer = Object()->GetInParents<PotatoFryer>();
    return _fryer;
}

Cooker* FryerTimer::Station() const {
    return Fryer();
}

FryerContainer* FryerTimer::FryerContainer() const {
    if (!_fryerContainer) _fryerContainer = static_cast<::FryerContainer*>(Container());
    return _fryerContainer;
}

void FryerTimer::BeginCooking() {
    SetCooking(true);
    for (Ingredient* potato : Container()->Ingredients())
        if (potato) potato->StackIngredient();
}

void FryerTimer::SetCooking(bool isCooking) {
    FryerContainer()->SetIsCooking(isCooking);
    FryerContainer()->UpdateContainer(isCooking);
}

// The fries stay on the basket's count until the pile has taken them.
void FryerTimer::ReplaceWithCookedFries() {
    // Cleared before the swap and the audio check, so this basket no longer reports cooking when
    // CheckAudio runs.
    SetCooking(false);
    for (Ingredient* fry : Container()->SwapForCooked()) {
        StoreManager::Instance()->ManageObjectOnDictionary(fry->Type(), SaveCategories::Ingredient, fry, true);
    }
    Station()->CheckAudio();
}
