/*
 * Keeps a single tab's panel on screen by closing the others before opening the chosen one, and
 * remembers which tab was asked for.
 */
#include "shop/computer/ComputerModel.h"

#include "shop/cart/Cart.h"

namespace Game::Computer {

ComputerModel::ComputerModel(StoreView* storeView, ManageView* manageView, PosView* posView, CartView* cartView)
    : _store(storeView), _manage(manageView), _pos(posView) {
    // The cart is set up by a static call, so it isn't among this class's members.
    Cart::Init(cartView);
}

void ComputerModel::Load() {
    _manage.Load();
    _pos.Load();
}

void ComputerModel::Open(EComputeMenuType type) {
    _computeMenuType = type;
    switch (type) {
        case EComputeMenuType::Manage:
            _store.Close();
            _pos.Close();
            _manage.Open();
            break;
        case EComputeMenuType::Pos:
            _store.Close();
            _manage.Close();
            _pos.Open();
            break;
        // The bank has no panel, so whichever one is open stays open while the stored type becomes
        // Bank.
        case EComputeMenuType::Bank:
            break;
        // None lands here too, so the store is what shows when no tab is named.
        default:
            _manage.Close();
            _pos.Close();
            _store.Open();
    }
}

} // namespace Game::Computer
