#pragma once

#include "shop/cart/CartProduct.h"

namespace Game::Computer {

/// The cart's lines, in the order they were added. A line exists only while it holds a box.
class CartModel : public Engine::Tracked {
public:
    /// The action runs after a line was changed by its own buttons.
    explicit CartModel(Action<> changeAmountAction) : _changeAmountAction(std::move(changeAmountAction)) {}

    void Add(const std::string& productId, const Statics::Data& data, SceneObject* parent, int amount);
    void Remove(const std::string& productId, int amount);
    void RemoveAll();
    /// Orders every line; the caller has paid.
    void Buy() const;

    int GetProductCount() const { return _products.Count(); }
    int GetAmount() const;
    float GetTotalPrice() const;

    void OnChangeAmount(const std::string& productId);

private:
    /// Drops the line if it is empty.
    void RemoveProduct(const std::string& productId, const CartProduct& product);

    OrderedMap<std::string, std::unique_ptr<CartProduct>> _products;
    Action<> _changeAmountAction;
};

} // namespace Game::Computer
