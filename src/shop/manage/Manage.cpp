/*
 * Connects the furniture tab's panel to its model, which is built from the panel's list parents
 * and so exists only when a panel does.
 */
#include "shop/manage/Manage.h"

#include "shop/manage/ManageView.h"

namespace Game::Computer {

Manage::Manage(ManageView* view) : _view(view) {
    if (!view) return;
    view->Init({this, &Manage::OnChangeToggle});
    _model.emplace(view->RecipeParent(), view->MachineParent(), view->TableParent(), view->ServiceParent());
}

void Manage::Load() {
    if (_model) _model->Load();
}

void Manage::Open() {
    if (_view) _view->Open();
}

void Manage::Close() {
    if (_view) _view->Close();
}

// The starting None lets the first choice through; after that, Machine, Machine, Table writes the
// model twice, not three times.
void Manage::OnChangeToggle(EManageMenuType type) {
    if (type != _prevMenuType) _model->ManageMenuType = _prevMenuType = type;
}

} // namespace Game::Computer
