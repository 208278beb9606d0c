/*
 * Shows and hides a recipe's card or window by switching the scene object and its group together.
 * Opening plays the menu click, closing is silent.
 */
#include "shop/menu/FoodProductView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiGroup.h"
#include "shop/menu/LockFoodProductView.h"
#include "shop/menu/UnlockFoodProductView.h"

namespace Game::Computer {

void FoodProductView::Open() {
    Object()->SetActive(true);
    SetShown(_group, true);
    PlayMenuClick();
}

void FoodProductView::Close() {
    Object()->SetActive(false);
    SetShown(_group, false);
}

void FoodProductView::Describe(Fields& fields) {
    fields("_unlockView", _unlockView);
    fields("_lockView", _lockView);
    fields("_group", _group);
    // Offered by name so that the template's own controls can close the view.
    fields.Operation("Close", this, &FoodProductView::Close);
}

} // namespace Game::Computer
