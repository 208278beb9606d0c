#pragma once

#include "shop/menu/FoodProductModel.h"

namespace Game::Computer {

class LockFoodProductView;
class UnlockFoodProductView;

/// Answers the controls of a recipe's card and of its window, and keeps both in step with the model.
class FoodProductController : public Engine::Tracked {
public:
    FoodProductController(FoodProductModel& model, UnlockFoodProductView* unlockView, LockFoodProductView* lockView,
                          UnlockFoodProductView* unlockViewIndividual, LockFoodProductView* lockViewIndividual);

    void Load(bool isPurchased, int level);
    void CheckMeetCondition();
    void OnPurchase();
    void OnUpgrade();
    // The window's slider and its plus and minus. The card shows their price only at its next refresh.
    void OnValueChange(int level);
    void OnPriceChange(bool isPlus);

private:
    void RefreshParts();

    FoodProductModel& _model;
    Ref<UnlockFoodProductView> _unlockView, _unlockViewIndividual;
    Ref<LockFoodProductView> _lockView, _lockViewIndividual;
};

} // namespace Game::Computer
