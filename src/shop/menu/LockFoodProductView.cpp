/*
 * Draws the part of a recipe seen before it is bought and passes presses of its purchase button
 * on. Init stores the action and does a full refresh; later the controller calls the narrower
 * refreshes for a level change or a purchase. Once the recipe is bought, the part hides itself.
 */
#include "shop/menu/LockFoodProductView.h"

#include <fmt/format.h>

#include "core/common/JsonHelper.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "shop/computer/Helper.h"
#include "shop/menu/FoodProductModel.h"

namespace Game::Computer {

void LockFoodProductView::Init(Action<> purchaseAction, const FoodProductModel& model) {
    _purchaseAction = std::move(purchaseAction);
    Refresh(model);
}

// Redraws everything from the model, ending with the condition and the purchase state, which can
// also be refreshed alone.
void LockFoodProductView::Refresh(const FoodProductModel& model) {
    std::vector<std::string_view> ingredients;
    // Ids that match no IngredientType are dropped, so the list may be shorter than the recipe's
    // text.
    for (const int id : Helper::Parse(model.OpenIngredient()))
        if (const auto type = Engine::EnumFromInt<IngredientType>(id)) ingredients.push_back(Engine::EnumName(*type));

    ShowFood(model);
    SetText(_sellPriceText, "Unit Price $" + Common::Helper::FloatToText(model.BasicSellPrice()));
    // Two ingredients appear as "A/B" under the heading; with none, the heading stands alone.
    SetText(_openIngredientText, fmt::format("Open Ingredients\n{}", fmt::join(ingredients, "/")));
    SetText(_priceText, "Price : $" + Common::Helper::FloatToText(model.PurchasePrice()));
    RefreshMeetCondition(model);
    RefreshPurchase(model.IsPurchased());
}

void LockFoodProductView::RefreshMeetCondition(const FoodProductModel& model) {
    RefreshCondition(model.IsMeetCondition(), model.RequiredLevel());
}

// Button and level text get the same result, so they cannot disagree about whether the requirement
// is met.
void LockFoodProductView::RefreshCondition(bool isMeet, int level) {
    _purchase.ShowCondition(isMeet);
    SetText(_requiredLevelText, ConditionText(isMeet, RequiredLevelText(level)));
}

// Without a purchase text this does nothing, and the group's visibility stays as it was.
void LockFoodProductView::RefreshPurchase(bool isPurchased) {
    if (!_purchase.text) return;
    _purchase.ShowPurchase(isPurchased);
    SetShown(_canvasGroup, !isPurchased);
}

// The click sounds for whichever button arrives, but only the purchase button runs the action,
// which Init must have set.
void LockFoodProductView::OnButtonEvent(Engine::Button* button) {
    PlayClick();
    if (button == _purchase.button) _purchaseAction();
}

void LockFoodProductView::Describe(Fields& fields) {
    FoodProductPart::Describe(fields);
    fields("_openIngredientText", _openIngredientText);
    fields("_requiredLevelText", _requiredLevelText);
    _purchase.DescribeWith(fields, "_purchaseTextFontAssets");
    fields.Operation("OnButtonEvent", this, &LockFoodProductView::OnButtonEvent);
}

} // namespace Game::Computer
