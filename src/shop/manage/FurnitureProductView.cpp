/*
 * Shows one piece of furniture as a card and passes taps on its purchase button to the action
 * given in Init. Refresh paints everything from the model, while CheckMeetCondition and
 * RefreshPurchase repaint only the parts that can change later. The view keeps no copy of the
 * model, so each refresh needs it, or the values from it, passed in.
 */
#include "shop/manage/FurnitureProductView.h"

#include "core/common/JsonHelper.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "shop/computer/Helper.h"
#include "shop/manage/FurnitureProductModel.h"

namespace Game::Computer {

void FurnitureProductView::Init(Action<> purchaseAction, const FurnitureProductModel& model) {
    _purchaseAction = std::move(purchaseAction);
    Refresh(model);
}

void FurnitureProductView::Refresh(const FurnitureProductModel& model) {
    // The picture is found through the enum's name, so a furniture type shows one only if a sprite
    // id has the same name.
    SetSprite(_image, Helper::GetSprite(static_cast<FurnitureType>(model.Id())));
    SetText(_nameText, model.Name());
    SetText(_descText, model.Desc());
    SetText(_priceText, "Price : $" + Common::Helper::FloatToText(model.Price()));
    CheckMeetCondition(model);
    RefreshPurchase(model.IsPurchased());
}

// Needs calling again whenever the player's level or the ownership of the required furniture
// changes, since the card doesn't watch either.
void FurnitureProductView::CheckMeetCondition(const FurnitureProductModel& model) {
    RefreshCondition(model.IsMeetCondition(), model.IsMeetPurchaseCondition(), model.RequiredLevel(),
                     model.GetRequiredFurniture());
}

void FurnitureProductView::RefreshCondition(bool isLevelMet, bool isFurnitureMet, int level, FurnitureType furniture) {
    RefreshLevelCondition(isLevelMet, level);
    RefreshFurnitureCondition(isFurnitureMet, furniture);
}

void FurnitureProductView::RefreshLevelCondition(bool isMeet, int level) {
    // The button's look follows the level alone. Missing furniture shows only in its own line, and
    // a tap is then refused by the model.
    _purchase.ShowCondition(isMeet);
    SetText(_requiredLevelText, ConditionText(isMeet, RequiredLevelText(level)));
}

void FurnitureProductView::RefreshFurnitureCondition(bool isMeet, FurnitureType furniture) {
    SetText(_requiredFurnitureText,
            furniture == FurnitureType::None
                ? ConditionText(true, "Requirement None")
                : ConditionText(isMeet, "Requirement : " + std::string(Engine::EnumName(furniture))));
}

void FurnitureProductView::OnButtonEvent(Engine::Button* button) {
    // Any button on the card clicks, but only the purchase button goes further.
    PlayClick();
    if (button == _purchase.button) _purchaseAction();
}

void FurnitureProductView::Describe(Fields& fields) {
    fields("_image", _image);
    fields("_nameText", _nameText);
    fields("_descText", _descText);
    fields("_requiredFurnitureText", _requiredFurnitureText);
    fields("_requiredLevelText", _requiredLevelText);
    fields("_priceText", _priceText);
    // The shared button registers its own fields; the card supplies just the name under which its
    // fonts are stored.
    _purchase.DescribeWith(fields, "_purchaseTextFonts");
    fields.Operation("OnButtonEvent", this, &FurnitureProductView::OnButtonEvent);
}

} // namespace Game::Computer
