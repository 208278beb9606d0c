/*
 * Fills an ingredient's card and reports its buttons to the two actions given to Init. The card
 * keeps no amount or price of its own: a click on plus or minus goes out through the change
 * action, and the labels move only when ChangeAmount is called with the result. Two groups, one
 * for an opened ingredient and one for a closed one, are switched as a pair.
 */
#include "shop/store/IngredientProductView.h"

#include "core/common/JsonHelper.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "shop/computer/Helper.h"

namespace Game::Computer {

void IngredientProductView::Init(Action<bool> changeAction, Action<> addToCartAction, int id, int amount,
                                 const std::string& name, int requiredRecipeId, int pieceCount, float price,
                                 int storageFurnitureId) {
    _changeAction = std::move(changeAction);
    _addToCartAction = std::move(addToCartAction);
    // Refresh leaves the actions alone, so it can be called again with other data without wiring
    // the buttons anew.
    Refresh(id, amount, name, requiredRecipeId, pieceCount, price, storageFurnitureId);
}

void IngredientProductView::Refresh(int id, int amount, const std::string& name, int requiredRecipeId, int pieceCount,
                                    float price, int storageFurnitureId) {
    const auto type = static_cast<IngredientType>(id);
    // Patties are sold raw.
    SetSprite(_image, type == IngredientType::Patty ? Helper::GetSprite(SpriteId::SubPatty) : Helper::GetSprite(type));
    SetText(_nameText, name);
    SetText(_priceText, "Unit Price : $" + Common::Helper::FloatToText(price));
    SetText(_pieceCountText, std::to_string(pieceCount));
    SetText(_storageText, "storage : " + Helper::GetFurnitureName(static_cast<FurnitureType>(storageFurnitureId)));
    // An id of 0 or below means that there is no storage to name, so the label is hidden although
    // its text has just been set.
    if (_storageText) _storageText->Object()->SetActive(storageFurnitureId > 0);
    SetText(_conditionText, "Required Recipe\n" + Helper::GetName(static_cast<FoodType>(requiredRecipeId)));
    // Amount and total are written in one place, for the first display as well as for later
    // clicks.
    ChangeAmount(amount, price);
}

void IngredientProductView::ChangeAmount(int amount, float price) {
    SetText(_amountText, std::to_string(amount));
    // The total is worked out anew from the unit price: 3 boxes at 2.5 come to 7.5.
    SetText(_totalPriceText, "Total Price : $" + Common::Helper::FloatToText(static_cast<float>(amount) * price));
}

void IngredientProductView::MeetCondition() {
    // Both groups are set here and in NotMeetCondition, so neither call depends on which one ran
    // before.
    SetShown(_activeGroup, true);
    SetShown(_inActiveGroup, false);
}

void IngredientProductView::NotMeetCondition() {
    SetShown(_activeGroup, false);
    SetShown(_inActiveGroup, true);
}

void IngredientProductView::OnButtonEvent(Engine::Button* button) {
    // The sound comes first and for whichever button sent the event, also one that matches none of
    // the cases below.
    PlayClick();
    if (button == _addToCartButton)
        _addToCartAction();
    else if (button == _addButton || button == _removeButton)
        _changeAction(button == _addButton);
}

void IngredientProductView::Describe(Fields& fields) {
    fields("_activeGroup", _activeGroup);
    fields("_inActiveGroup", _inActiveGroup);
    fields("_image", _image);
    fields("_nameText", _nameText);
    fields("_priceText", _priceText);
    fields("_pieceCountText", _pieceCountText);
    fields("_amountText", _amountText);
    fields("_totalPriceText", _totalPriceText);
    fields("_storageText", _storageText);
    fields("_conditionText", _conditionText);
    fields("_addButton", _addButton);
    fields("_removeButton", _removeButton);
    fields("_addToCartButton", _addToCartButton);
    fields.Operation("OnButtonEvent", this, &IngredientProductView::OnButtonEvent);
}

} // namespace Game::Computer
