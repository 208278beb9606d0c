/*
 * Shows one cart line's name, amount and total, and turns its two buttons into a true or false for
 * the action given by the line. Init replaces that action each time, because a pooled row serves
 * one line after another.
 */
#include "shop/cart/CartProductView.h"

#include "core/common/JsonHelper.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Game::Computer {

void CartProductView::Init(Action<bool> changeAction, int amount, const std::string& name, float price) {
    _changeAction = std::move(changeAction);
    Refresh(amount, name, price);
}

void CartProductView::Refresh(int amount, const std::string& name, float price) {
    SetText(_nameText, name);
    ChangeAmount(amount, price);
}

void CartProductView::ChangeAmount(int amount, float price) {
    SetText(_amountText, std::to_string(amount));
    SetText(_totalPriceText, "$ " + Common::Helper::FloatToText(static_cast<float>(amount) * price));
}

void CartProductView::OnButtonEvent(Engine::Button* button) {
    PlayClick();
    // Any button but the add button counts as remove. This call stays last, since the action can
    // send the row back to the pool.
    _changeAction(button == _addButton);
}

void CartProductView::Describe(Fields& fields) {
    fields("_nameText", _nameText);
    fields("_amountText", _amountText);
    fields("_totalPriceText", _totalPriceText);
    fields("_addButton", _addButton);
    fields("_removeButton", _removeButton);
    fields.Operation("OnButtonEvent", this, &CartProductView::OnButtonEvent);
}

} // namespace Game::Computer
