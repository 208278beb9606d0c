#pragma once

#include "shop/computer/Widgets.h"

namespace Game::Computer {

/// An ingredient's card: its price and a choice of boxes or, until a recipe opens it, the name of that recipe.
class IngredientProductView : public Component {
public:
    void Init(Action<bool> changeAction, Action<> addToCartAction, int id, int amount, const std::string& name,
              int requiredRecipeId, int pieceCount, float price, int storageFurnitureId);
    void Refresh(int id, int amount, const std::string& name, int requiredRecipeId, int pieceCount, float price,
                 int storageFurnitureId);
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
