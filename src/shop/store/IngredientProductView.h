#pragma once

#include "shop/computer/Widgets.h"

namespace Game::Computer {

struct IngredientProductModel;

/// An ingredient's card: its price and a choice of boxes or, until a recipe opens it, the name of that recipe.
class IngredientProductView : public Component {
public:
    void Init(Action<bool> changeAction, Action<> addToCartAction, const IngredientProductModel& model);
    void Refresh(const IngredientProductModel& model);
    void ChangeAmount(int amount, float price);
    void MeetCondition();
    void NotMeetCondition();
    void OnButtonEvent(Engine::Button* button);

    void Describe(Fields& fields) override;

private:
    Ref<Engine::UiGroup> _activeGroup, _inActiveGroup;
    Ref<Engine::Image> _image;
    Ref<Engine::Label> _nameText, _priceText, _pieceCountText, _amountText, _totalPriceText, _storageText,
        _conditionText;
    Ref<Engine::Button> _addButton, _removeButton, _addToCartButton;
    Action<bool> _changeAction;
    Action<> _addToCartAction;
};

} // namespace Game::Computer
