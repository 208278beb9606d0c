#pragma once

#include "core/Types.h"
#include "core/common/Enums.h"

namespace Statics {
struct Data;
}

namespace Game::Computer {

class CartProductView;

/// So many boxes of one ingredient.
struct CartProductModel {
    static constexpr auto CurrencyType = ::CurrencyType::Money;

    CartProductModel(std::string productId, const Statics::Data& data, int amount);

    /// Never below 0. The total follows.
    void SetAmount(int amount);

    std::string ProductId;
    const Statics::Data& Data;
    std::string Name = "Unknown";
    /// Of one box.
    float Price = 0;
    int Amount = 0;
    float TotalPrice = 0;
};

/// One line of the cart. It borrows a row from the pool for as long as it holds a box.
class CartProduct : public Engine::Tracked {
public:
    CartProduct(std::string productId, const Statics::Data& data, SceneObject* parent, int amount,
                Action<const std::string&> changeAmountAction);

    void Add(int amount) { SetAmount(_model.Amount + amount); }
    void Remove(int amount) { SetAmount(_model.Amount - amount); }
    void RemoveAll() { SetAmount(0); }
    /// For the row's buttons. The cart may drop this line inside the call.
    void ChangeAmount(bool isAdd);
    void Buy() const;

    int GetAmount() const { return _model.Amount; }
    float GetTotalPrice() const { return _model.TotalPrice; }

private:
    void SetAmount(int amount);

    CartProductModel _model;
    Ref<CartProductView> _view;
    Action<const std::string&> _changeAmountAction;
    Ref<SceneObject> _viewParent;
};

} // namespace Game::Computer
