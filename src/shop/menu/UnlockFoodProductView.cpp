/*
 * Shows one food's purchase state, prices and level, and passes button and slider events on to the
 * actions given to Init. It changes no model itself: a click is only reported, and the new figures
 * appear when Refresh, RefreshPurchase or ChangeSlideValue is called afterwards. Levels that come
 * from outside are put on the slider silently, so that they do not return through OnValueChange.
 */
#include "shop/menu/UnlockFoodProductView.h"

#include <fmt/format.h>

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "shop/menu/FoodProductModel.h"

namespace Game::Computer {

void UnlockFoodProductView::Init(Action<> purchaseAction, const FoodProductModel& model, Action<int> priceChangeAction,
                                 Action<bool> priceButtonAction) {
    // Before the actions are set, so that setting up cannot count as a change of price.
    if (_slider) _slider->SetRange(0, static_cast<float>(std::max(model.MaxLevel(), 0)));
    _purchaseAction = std::move(purchaseAction);
    _priceChangeAction = std::move(priceChangeAction);
    _priceButtonAction = std::move(priceButtonAction);
    Refresh(model);
}

void UnlockFoodProductView::Refresh(const FoodProductModel& model) {
    ShowFood(model);
    RefreshPurchase(model);
}

// The canvas group follows the purchase in each case, but without a purchase label the method
// stops there and leaves prices and slider as they are.
void UnlockFoodProductView::RefreshPurchase(const FoodProductModel& model) {
    SetShown(_canvasGroup, model.IsPurchased());
    if (!_purchaseText) return;

    const bool isMax = model.IsMax();
    if (_purchaseButton) _purchaseButton->SetEnabled(!isMax);
    if (_purchaseButtonImage) _purchaseButtonImage->SetEnabled(!isMax);
    _purchaseText->SetText(isMax ? "Max" : "OK");
    SetText(_currentPriceText, fmt::format("Market Price : ${:.2f}", model.BasicSellPrice()));
    SetText(_sellPriceText, fmt::format("Price : ${:.2f}", model.CurrentPrice()));
    // The profit is what the set price adds to the market price: 2.50 against 2.00 shows $0.50. At
    // the top level the line is emptied.
    SetText(_priceText, isMax ? "" : fmt::format("Profit : ${:.2f}", model.CurrentPrice() - model.BasicSellPrice()));
    // A level that was loaded or paid for must show on the slider too.
    if (_slider) _slider->SetValueSilently(static_cast<float>(model.Level()));
}

void UnlockFoodProductView::ChangeSlideValue(int level) {
    // The level is set already: reporting back would count the same change twice.
    if (_slider) _slider->SetValueSilently(static_cast<float>(level));
}

void UnlockFoodProductView::OnButtonEvent(Engine::Button* button) {
    if (button == _purchaseButton) {
        _purchaseAction();
    } else if (_priceButtonAction && (button == _plusButton || button == _minusButton)) {
        // Init's default leaves this action empty, and then the plus and minus buttons do nothing,
        // not even play the sound. True stands for plus, false for minus.
        PlayMenuClick();
        _priceButtonAction(button == _plusButton);
    }
}

void UnlockFoodProductView::OnValueChange(Engine::Slider* slider) {
    // The cast drops the fraction, so a slider at 2.9 reports level 2.
    if (slider == _slider) _priceChangeAction(static_cast<int>(slider->Value()));
}

void UnlockFoodProductView::Describe(Fields& fields) {
    FoodProductPart::Describe(fields);
    fields("_currentPriceText", _currentPriceText);
    fields("_purchaseText", _purchaseText);
    fields("_purchaseButton", _purchaseButton);
    fields("_purchaseButtonImage", _purchaseButtonImage);
    fields("_minusButton", _minusButton);
    fields("_plusButton", _plusButton);
    fields("_slider", _slider);
    fields.Operation("OnButtonEvent", this, &UnlockFoodProductView::OnButtonEvent);
    fields.Operation("OnValueChange", this, &UnlockFoodProductView::OnValueChange);
}

} // namespace Game::Computer
