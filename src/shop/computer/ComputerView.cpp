/*
 * Runs the computer's screen and its tab bar. A tab chosen by toggle or by Open goes through
 * OnChangeAction, which passes the type to the action given in Init, clicks, and repaints the
 * tabs. Init has to come before Open, since Open calls that action at once. Closing by button only
 * raises the close event; hiding the screen is the separate job of Close.
 */
#include "shop/computer/ComputerView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/cart/CartView.h"
#include "shop/computer/Helper.h"
#include "shop/manage/ManageView.h"
#include "shop/menu/PosView.h"
#include "shop/store/StoreView.h"

namespace Game::Computer {

void ComputerView::Init(Action<EComputeMenuType> changeAction, const Action<>& closeAction) {
    _changeAction = std::move(changeAction);
    // Also drops whatever AddCloseAction added earlier, so a repeated Init leaves exactly one
    // close action.
    _closeAction.Clear();
    _closeAction.Add(closeAction);
}

void ComputerView::Open(EComputeMenuType type) {
    Object()->SetActive(true);
    OnChangeAction(type);
    // Set last, so that opening beeps without clicking as well.
    _isOpened = true;
}

// Doesn't raise the close event, so a listener may call this without setting the event off again.
void ComputerView::Close() {
    Object()->SetActive(false);
    _isOpened = false;
}

void ComputerView::AddCloseAction(bool isAdd, const Action<>& action) {
    if (isAdd)
        _closeAction.Add(action);
    else
        _closeAction.Remove(action);
}

void ComputerView::OnChangeAction(EComputeMenuType type) {
    _changeAction(type);
    PlayClick();
    const auto paint = [](Engine::Image* tab, bool isChosen) {
        SetColor(tab, isChosen ? Helper::ACTIVE_MAIN_VIEW_COLOR : Helper::INACTIVE_MAIN_VIEW_COLOR);
    };
    paint(_storeBG, type == EComputeMenuType::Store);
    paint(_manageBG, type == EComputeMenuType::Manage);
    // The menu tab takes every remaining type, so Bank lights it as well as Pos.
    paint(_menuBG, type != EComputeMenuType::Store && type != EComputeMenuType::Manage);
}

void ComputerView::OnValueChanged(Engine::Toggle* toggle) {
    // A toggle that has gone off is ignored, so moving between tabs acts once, for the one
    // switched on.
    if (!toggle->IsOn()) return;
    if (toggle == _storeToggle)
        OnChangeAction(EComputeMenuType::Store);
    else
        OnChangeAction(toggle == _manageToggle ? EComputeMenuType::Manage : EComputeMenuType::Pos);
}

void ComputerView::OnButtonEvent(Engine::Button* button) {
    PlayClick();
    if (button == _close) _closeAction();
}

void ComputerView::Describe(Fields& fields) {
    fields("_spriteStorage", _spriteStorage);
    fields("_storeToggle", _storeToggle);
    fields("_storeBG", _storeBG);
    fields("_manageToggle", _manageToggle);
    fields("_manageBG", _manageBG);
    fields("_menuToggle", _menuToggle);
    fields("_menuBG", _menuBG);
    fields("_close", _close);
    fields("_storeView", _storeView);
    fields("_manageView", _manageView);
    fields("_posView", _posView);
    fields("_cartView", _cartView);
    fields.Operation("OnValueChanged", this, &ComputerView::OnValueChanged);
    fields.Operation("OnButtonEvent", this, &ComputerView::OnButtonEvent);
}

} // namespace Game::Computer
