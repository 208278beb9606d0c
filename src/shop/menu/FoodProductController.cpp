/*
 * Turns button, slider and step events into model calls and then redraws the parts that show the
 * result. A recipe appears twice, on its card and in its window, and both share one model.
 * Purchases and upgrades refresh both places, while price changes made in the window refresh the
 * window alone.
 */
#include "shop/menu/FoodProductController.h"

#include "shop/menu/LockFoodProductView.h"
#include "shop/menu/UnlockFoodProductView.h"

namespace Game::Computer {

// Both locked parts get the same purchase handler and both unlocked parts the same upgrade
// handler, so it does not matter where the player presses.
FoodProductController::FoodProductController(FoodProductModel& model, UnlockFoodProductView* unlockView,
                                             LockFoodProductView* lockView, UnlockFoodProductView* unlockViewIndividual,
                                             LockFoodProductView* lockViewIndividual)
    : _model(model),
      _unlockView(unlockView),
      _unlockViewIndividual(unlockViewIndividual),
      _lockView(lockView),
      _lockViewIndividual(lockViewIndividual) {
    const Action<> upgrade{this, &FoodProductController::OnUpgrade};
    if (_unlockView) _unlockView->Init(upgrade, model);
    // The window's part alone also gets the slider and step handlers.
    if (_unlockViewIndividual)
        _unlockViewIndividual->Init(upgrade, model, {this, &FoodProductController::OnValueChange},
                                    {this, &FoodProductController::OnPriceChange});
    for (LockFoodProductView* part : {_lockView, _lockViewIndividual})
        if (part) part->Init({this, &FoodProductController::OnPurchase}, model);
}

// All four parts are required; otherwise the model keeps its starting state and announces nothing.
void FoodProductController::Load(bool isPurchased, int level) {
    if (!_unlockView || !_unlockViewIndividual || !_lockView || !_lockViewIndividual) return;
    _model.Load(isPurchased, level);
    RefreshParts();
}

// Unlocked parts are left out because they are not redrawn for a change in the level requirement.
void FoodProductController::CheckMeetCondition() {
    if (!_lockView || !_lockViewIndividual) return;
    _lockView->RefreshMeetCondition(_model);
    _lockViewIndividual->RefreshMeetCondition(_model);
}

// The model runs the callback before Purchase returns, so capturing this is fine. A refusal leaves
// sound and parts untouched.
void FoodProductController::OnPurchase() {
    _model.Purchase([this](bool isBought) {
        if (!isBought) return;
        PlayPurchase();
        RefreshParts();
    });
}

void FoodProductController::OnUpgrade() {
    _model.Upgrade([this](bool isUpgraded) {
        if (!isUpgraded) return;
        PlayMenuClick();
        RefreshParts();
    });
}

// Reached through the handler given to the window's unlocked part, so that part exists here.
void FoodProductController::OnValueChange(int level) {
    _model.ChangePrice(level);
    _unlockViewIndividual->RefreshPurchase(_model);
}

// The slider is set from the model after the change, not from the step: a minus at level 0 asks
// for -1, is held at 0, and the slider gets 0.
void FoodProductController::OnPriceChange(bool isPlus) {
    _model.ChangePrice(isPlus);
    _unlockViewIndividual->ChangeSlideValue(_model.Level());
    _unlockViewIndividual->RefreshPurchase(_model);
}

void FoodProductController::RefreshParts() {
    for (UnlockFoodProductView* part : {_unlockView, _unlockViewIndividual})
        if (part) part->RefreshPurchase(_model);
    for (LockFoodProductView* part : {_lockView, _lockViewIndividual})
        if (part) part->RefreshPurchase(_model.IsPurchased());
}

} // namespace Game::Computer
