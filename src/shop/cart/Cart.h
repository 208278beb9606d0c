#pragma once

#include <string>

namespace Statics {
struct Data;
}

namespace Game::Computer {

class CartModel;
class CartView;

/// The boxes that the player has chosen but not yet paid for. It is not saved.
class Cart {
public:
    static void Init(CartView* view);

    static void Add(const std::string& productId, const Statics::Data& data, int amount);
    static void Remove(const std::string& productId, const Statics::Data& data, int amount);
    /// Pays the total and has every box delivered. Short of money, the cart stays as it is.
    static void Buy();
    static void Clear();
    static void OnChangeAmount();
    /// Null before `Init`.
    static const CartModel* Model();

    // The cart is always in view beside the ingredients, and furniture is bought straight from its card.
    static void Open() {}
    static void Close() {}
    static void FurnitureBuy() {}
};

} // namespace Game::Computer
