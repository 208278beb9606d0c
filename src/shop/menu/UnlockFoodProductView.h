#pragma once

#include "shop/menu/FoodProductPart.h"

namespace Engine {
class Slider;
}

namespace Game::Computer {

/// A recipe that is bought: its sale price, the paid upgrade and, in the window, the controls that set the price
/// freely.
class UnlockFoodProductView : public FoodProductPart {
public:
    void Init(Action<> purchaseAction, const FoodProductModel& model, Action<int> priceChangeAction = {},
              Action<bool> priceButtonAction = {});
    void Refresh(const FoodProductModel& model);
    void RefreshPurchase(const FoodProductModel& model);
    /// Only shows the level: the slider does not report back.
    void ChangeSlideValue(int level);
    void OnButtonEvent(Engine::Button* button);
    void OnValueChange(Engine::Slider* slider);

    void Describe(Fields& fields) override;

private:
    Ref<Engine::Label> _currentPriceText, _purchaseText;
    Ref<Engine::Button> _purchaseButton, _minusButton, _plusButton;
    Ref<Engine::Image> _purchaseButtonImage;
    Ref<Engine::Slider> _slider;
    Action<int> _priceChangeAction;
    Action<bool> _priceButtonAction;
};

} // namespace Game::Computer
