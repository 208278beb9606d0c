/*
 * Holds the cart's lines by product id and adds up their amounts and prices on request. Add,
 * Remove and RemoveAll leave the redraw to their caller; only a change made by a line's own
 * buttons runs _changeAmountAction.
 */
#include "shop/cart/CartModel.h"

namespace Game::Computer {

void CartModel::Add(const std::string& productId, const Statics::Data& data, SceneObject* parent, int amount) {
    // Checked before the lookup, since operator[] makes an empty slot for a new id and it must not
    // stay null.
    if (amount <= 0) return;
    if (auto& product = _products[productId])
        product->Add(amount);
    else
        product = std::make_unique<CartProduct>(productId, data, parent, amount,
                                                Action<const std::string&>{this, &CartModel::OnChangeAmount});
}

void CartModel::Remove(const std::string& productId, int amount) {
    const auto* product = _products.Find(productId);
    if (!product) return;
    (*product)->Remove(amount);
    RemoveProduct(productId, **product);
}

void CartModel::RemoveAll() {
    // Setting each line to 0 first gives its row back to the pool; clearing the map alone would
    // leave the rows on the panel.
    for (const auto& [id, product] : _products) product->RemoveAll();
    _products.Clear();
}

void CartModel::Buy() const {
    for (const auto& [id, product] : _products) product->Buy();
}

int CartModel::GetAmount() const {
    int amount = 0;
    for (const auto& [id, product] : _products) amount += product->GetAmount();
    return amount;
}

float CartModel::GetTotalPrice() const {
    float total = 0;
    for (const auto& [id, product] : _products) total += product->GetTotalPrice();
    return total;
}

void CartModel::OnChangeAmount(const std::string& productId) {
    if (const auto* product = _products.Find(productId)) RemoveProduct(productId, **product);
    _changeAmountAction();
}

void CartModel::RemoveProduct(const std::string& productId, const CartProduct& product) {
    // Removal destroys product, so the id must not be a string that the line owns.
    if (product.GetAmount() == 0) _products.Remove(productId);
}

} // namespace Game::Computer
