/*
 * Connects the recipe tab's panel to its model and passes requests for a food's window on to it.
 */
#include "shop/menu/Pos.h"

#include "shop/menu/PosView.h"

namespace Game::Computer {

Pos::Pos(PosView* view) : _view(view) {
    if (!view) return;
    view->Init({this, &Pos::OnChangeToggle});
    _model.emplace(view->BurgerParent(), view->FriedParent(), view->CokeParent());
}

void Pos::Load() {
    if (_model) _model->Load();
}

void Pos::Open() {
    if (_view) _view->Open();
}

void Pos::Close() {
    if (_view) _view->Close();
}

// Repeated reports of the same menu type are ignored; the first one differs from the starting
// None.
void Pos::OnChangeToggle(EPosMenuType type) {
    if (type != _prevMenuType) _model->PosMenuType = _prevMenuType = type;
}

void Pos::OpenIndividual(FoodType type) {
    if (_model) _model->OpenIndividual(type);
}

} // namespace Game::Computer
