/*
 * Keeps the one shared cart and joins its model to its panel. Calls other than Init reach the
 * state through Current, which gives null while there is no view, so they do nothing before Init.
 * A change to the model is followed by OnChangeAmount, which redraws the height and total from the
 * model; the rows' own buttons arrive there through the action given to the model.
 */
#include "shop/cart/Cart.h"

#include "core/data/Records.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/base/Static.h"
#include "shop/cart/CartModel.h"
#include "shop/cart/CartView.h"
#include "shop/computer/Helper.h"
#include "tutorial/TutorialManager.h"

using Util::SimpleTM::SimpleToastMessage;

namespace Game::Computer {
namespace {

struct State {
    bool _isInit = false;
    CartModel _model{&Cart::OnChangeAmount};
    Ref<CartView> _view;
};

/// Null until there is a panel to show it on.
State* Current() {
    State& cart = Engine::Static<State>();
    return cart._view ? &cart : nullptr;
}

} // namespace

void Cart::Init(CartView* view) {
    State& cart = Engine::Static<State>();
    // A null view leaves _isInit false, so a later call can still supply the panel; after that,
    // further views are ignored.
    if (cart._isInit || !view) return;
    cart._isInit = true;
    cart._view = view;
    view->Init(&Open, &Buy, &Clear, &Close);
    OnChangeAmount();
}

void Cart::Add(const std::string& productId, const Statics::Data& data, int amount) {
    State* cart = Current();
    if (!cart) return;
    const TutorialManager& tutorial = *TutorialManager::Instance();
    if (tutorial.IsProcessingTutorial() && !tutorial.CheckBuyableIngredient(static_cast<IngredientType>(data.id)))
        return SimpleToastMessage::Show("Can not buy this ingredient now.");
    cart->_model.Add(productId, data, cart->_view->ProductParent(), amount);
    OnChangeAmount();
}

void Cart::Remove(const std::string& productId, const Statics::Data& /*data*/, int amount) {
    if (State* cart = Current()) cart->_model.Remove(productId, amount);
    OnChangeAmount();
}

void Cart::Buy() {
    State* cart = Current();
    const float total = cart ? cart->_model.GetTotalPrice() : 0;
    // With no cart the total is 0, so past this line cart is not null and the payment has gone
    // through.
    if (total == 0 || !Helper::Calculate(CartProductModel::CurrencyType, total)) return;
    SimpleToastMessage::Show("Purchase Success!");
    PlayPurchase();
    Helper::AddSpending(total);
    // Orders go out before Clear, which sets the amounts to 0.
    cart->_model.Buy();
    Clear();
}

void Cart::Clear() {
    if (State* cart = Current()) cart->_model.RemoveAll();
    OnChangeAmount();
}

void Cart::OnChangeAmount() {
    const State* cart = Current();
    if (!cart) return;
    // Lines count here, not boxes: three boxes of one ingredient and two of another make a height
    // of two rows.
    cart->_view->RefreshContentsHeight(cart->_model.GetProductCount());
    cart->_view->RefreshTotalPrice(cart->_model.GetTotalPrice());
}

const CartModel* Cart::Model() {
    const State* cart = Current();
    return cart ? &cart->_model : nullptr;
}

} // namespace Game::Computer
