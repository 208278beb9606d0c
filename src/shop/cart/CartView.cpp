/*
 * Displays the cart's total, sizes the area that holds the rows, and forwards the buy and clear
 * buttons to the actions from Init. It keeps no amounts; the cart passes in the line count and
 * total after a change.
 */
#include "shop/cart/CartView.h"

#include "core/common/JsonHelper.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace Game::Computer {

// All four share one type, so a swapped order would still compile.
void CartView::Init(Action<> openAction, Action<> buyAction, Action<> clearAction, Action<> closeAction) {
    _openAction = std::move(openAction);
    _buyAction = std::move(buyAction);
    _clearAction = std::move(clearAction);
    _closeAction = std::move(closeAction);
}

void CartView::RefreshContentsHeight(int lineCount) {
    // Keeps the width; three lines give 3 * 45 = 135 and an empty cart gives 0.
    _productParent->SetSize({_productParent->Size().x, ROW_HEIGHT * static_cast<float>(lineCount)});
}

void CartView::RefreshTotalPrice(float value) {
    SetText(_totalPriceText, "$ " + Common::Helper::FloatToText(value));
}

void CartView::OnButtonEvent(Engine::Button* button) {
    PlayClick();
    if (button == _buyButton)
        _buyAction();
    else if (button == _clearButton)
        _clearAction();
}

SceneObject* CartView::ProductParent() const {
    return _productParent->Object();
}

void CartView::Describe(Fields& fields) {
    // Required, because the sizing and ProductParent use it without a null test.
    fields.Required("_productParent", _productParent);
    fields("_buyButton", _buyButton);
    fields("_clearButton", _clearButton);
    fields("_totalPriceText", _totalPriceText);
    fields.Operation("OnButtonEvent", this, &CartView::OnButtonEvent);
}

} // namespace Game::Computer
