/*
 * Joins an ingredient's data, its card and the controller between them. The card's buttons call
 * the controller, which changes the model first and then sends the new figures back to the card. A
 * card starts closed and stays so until MeetCondition is called.
 */
#include "shop/store/IngredientProduct.h"

#include "shop/cart/Cart.h"
#include "shop/store/IngredientProductView.h"

namespace Game::Computer {

IngredientProductController::IngredientProductController(IngredientProductModel& model, IngredientProductView* view)
    : _model(model), _view(view) {
    if (!view) return;
    view->Init({this, &IngredientProductController::ChangeAmount}, {this, &IngredientProductController::AddToCart},
               model.Id(), model.Amount, model.Name(), model.RequiredRecipeID(), model.PieceCount(), model.Price(),
               model.StorageFurnitureId());
    view->NotMeetCondition();
}

void IngredientProductController::ChangeAmount(bool isAdd) {
    constexpr int STEP = IngredientProductModel::CHANGE_AMOUNT;
    // With one box chosen, a step down gives max(1, 0) = 1. There is no upper limit here.
    _model.Amount = std::max(1, _model.Amount + (isAdd ? STEP : -STEP));
    if (_view) _view->ChangeAmount(_model.Amount, _model.Price());
}

void IngredientProductController::AddToCart() {
    Cart::Add(_model.ProductId, _model.Data, _model.Amount);
}

void IngredientProductController::MeetCondition() {
    _model.IsMeetCondition = true;
    if (_view) _view->MeetCondition();
}

// Relies on the order in which the members are declared: the id is read back from the finished
// model, because the parameter has been moved from by then.
IngredientProduct::IngredientProduct(std::string productId, const Statics::IngredientData& data, SceneObject* parent)
    : _model{std::move(productId), data},
      _view(CreateView<IngredientProductView>(VIEW_PATH, parent, _model.ProductId)),
      _controller(_model, _view) {}

} // namespace Game::Computer
