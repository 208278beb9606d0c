#pragma once

#include "shop/menu/FoodProductPart.h"

namespace Game::Computer {

/// A recipe that is not bought yet: what it costs, what it needs and which ingredients it opens.
class LockFoodProductView : public FoodProductPart {
public:
    void Init(Action<> purchaseAction, const FoodProductModel& model);
    void Refresh(const FoodProductModel& model);
    void RefreshMeetCondition(const FoodProductModel& model);
    void RefreshCondition(bool isMeet, int level);
    void RefreshPurchase(bool isPurchased);
    void OnButtonEvent(Engine::Button* button);

    void Describe(Fields& fields) override;

private:
    Ref<Engine::Label> _openIngredientText, _requiredLevelText;
    PurchaseButton _purchase;
};

} // namespace Game::Computer
