/*
 * Connects the ingredient tab's panel with the model behind it and remembers the chosen sub-tab
 * between openings. Recipe purchases arrive as an event and open the matching cards.
 */
#include "shop/store/Store.h"

#include "shop/computer/ComputerCommand.h"
#include "shop/store/StoreView.h"

namespace Game::Computer {

Store::Store(StoreView* view) : _view(view) {
    if (!view) return;
    view->Init({this, &Store::OnChangeToggle});
    _model.emplace(view->MainIngredientParent(), view->SubIngredientParent());
    // Added last, because the handler uses the model without checking that it exists.
    ComputerCommand::RecipePurchaseEvent().Add(this, &Store::OnRecipePurchase);
}

void Store::Open() {
    if (!_view) return;
    _prevMenuType = _model->StoreMenuType;
    _view->Open(_prevMenuType);
}

void Store::Close() {
    if (_view) _view->Close();
}

void Store::OnChangeToggle(EStoreMenuType type) {
    // A toggle that repeats the current sub-tab changes nothing.
    if (type != _prevMenuType) _model->StoreMenuType = _prevMenuType = type;
}

int Store::GetIngredientCountInBox(IngredientType type) const {
    return _model ? _model->GetIngredientCountInBox(type) : 0;
}

} // namespace Game::Computer
