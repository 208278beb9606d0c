/*
 * A pooled row that displays what it is given and reports button presses through an action,
 * without keeping the amount itself.
 */
#pragma once

#include "shop/computer/Widgets.h"

namespace Game::Computer {

/// One row of the cart.
class CartProductView : public Component {
public:
    void Init(Action<bool> changeAction, int amount, const std::string& name, float price);
    void Refresh(int amount, const std::string& name, float price);
    // The price is for one box; the row multiplies it.
    void ChangeAmount(int amount, float price);
    void OnButtonEvent(Engine::Button* button);

    void Describe(Fields& fields) override;

private:
    Ref<Engine::Label> _nameText, _amountText, _totalPriceText;
    Ref<Engine::Button> _addButton, _removeButton;
    // True adds a box, false takes one away.
    Action<bool> _changeAction;
};

} // namespace Game::Computer
