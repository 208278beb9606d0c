/*
 * Fills in what a recipe's locked and unlocked parts both show, and binds their shared fields.
 */
#include "shop/menu/FoodProductPart.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "shop/computer/Helper.h"
#include "shop/menu/FoodProductModel.h"

namespace Game::Computer {

// Leaves both price texts alone, since their wording is up to the derived part.
void FoodProductPart::ShowFood(const FoodProductModel& model) {
    SetSprite(_image, Helper::GetSprite(model.FoodType()));
    SetText(_nameText, model.Name());
    SetText(_descText, model.Desc());
}

// A derived part that overrides this must call it, or these shared fields stay unbound.
void FoodProductPart::Describe(Fields& fields) {
    fields("_canvasGroup", _canvasGroup);
    fields("_image", _image);
    fields("_nameText", _nameText);
    fields("_descText", _descText);
    fields("_sellPriceText", _sellPriceText);
    fields("_priceText", _priceText);
}

} // namespace Game::Computer
