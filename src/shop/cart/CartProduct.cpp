/*
 * Ties one product's amount and total to a pooled row that shows them. Changes from the cart and
 * from the row's buttons both go through SetAmount, which updates the model, then the row, and
 * returns the row to the pool at 0. Only button changes are reported back through
 * _changeAmountAction, which may destroy the line.
 */
#include "shop/cart/CartProduct.h"

#include "core/data/Records.h"
#include "core/pool/ObjectPoolManager.h"
#include "shop/cart/CartProductView.h"
#include "shop/cart/DeliveryManager.h"

namespace Game::Computer {
namespace {

constexpr const char* ROW_KEY = "CartProductView";

} // namespace

CartProductModel::CartProductModel(std::string productId, const Statics::Data& data, int amount)
    : ProductId(std::move(productId)), Data(data) {
    // Data of another kind keeps the name "Unknown" and the price 0, so its total is 0.
    if (const auto* ingredient = dynamic_cast<const Statics::IngredientData*>(&data)) {
        Name = ingredient->name;
        Price = ingredient->price;
    }
    SetAmount(amount);
}

void CartProductModel::SetAmount(int amount) {
    // Taking 5 boxes from 2 gives -3, which is stored as 0.
    Amount = std::max(amount, 0);
    TotalPrice = Price * static_cast<float>(Amount);
}

CartProduct::CartProduct(std::string productId, const Statics::Data& data, SceneObject* parent, int amount,
                         Action<const std::string&> changeAmountAction)
    : _model(std::move(productId), data, amount),
      _view(ObjectPoolManager::Instance()->Get<CartProductView>(ROW_KEY)),
      _changeAmountAction(std::move(changeAmountAction)),
      _viewParent(parent) {
    if (!_view) return;
    _view->Object()->SetParent(_viewParent, false);
    _view->Object()->SetLocalScale(Vec3(1));
    _view->Init({this, &CartProduct::ChangeAmount}, _model.Amount, _model.Name, _model.Price);
}

void CartProduct::SetAmount(int amount) {
    _model.SetAmount(amount);
    if (!_view) return;
    _view->ChangeAmount(_model.Amount, _model.Price);
    // The exchange empties _view as the row goes back, so a further SetAmount cannot release it
    // twice.
    if (_model.Amount == 0) ObjectPoolManager::Instance()->Release(ROW_KEY, std::exchange(_view, nullptr)->Object());
}

void CartProduct::ChangeAmount(bool isAdd) {
    SetAmount(_model.Amount + (isAdd ? 1 : -1));
    // Copies, since the call destroys a line that has become empty.
    const Action<const std::string&> changed = _changeAmountAction;
    changed(std::string(_model.ProductId));
}

void CartProduct::Buy() const {
    DeliveryManager::Order(static_cast<IngredientType>(_model.Data.id), _model.Amount);
}

} // namespace Game::Computer
