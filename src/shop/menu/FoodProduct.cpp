/*
 * Assembles one recipe from its model, its card, its window and the controller that joins them.
 * The locked and unlocked parts are taken from the two views, and stay null where a view could not
 * be created.
 */
#include "shop/menu/FoodProduct.h"

#include "shop/menu/FoodProductView.h"
#include "shop/menu/LockFoodProductView.h"
#include "shop/menu/UnlockFoodProductView.h"

namespace Game::Computer {

// The model only stores the this pointer here, so passing it before construction ends is harmless.
// The window gets no parent, unlike the card, and starts closed until OpenIndividual.
FoodProduct::FoodProduct(std::string productId, const Statics::RecipeData& data, SceneObject* parent)
    : _model(std::move(productId), data, this),
      _view(CreateView<FoodProductView>(VIEW_PATH, parent, _model.ProductId)),
      _viewIndividual(CreateView<FoodProductView>(INDIVIDUAL_VIEW_PATH, nullptr, _model.ProductId + " Window")),
      _lockView(_view ? _view->LockFoodProductView() : nullptr),
      _lockViewIndividual(_viewIndividual ? _viewIndividual->LockFoodProductView() : nullptr),
      _unlockView(_view ? _view->UnlockFoodProductView() : nullptr),
      _unlockViewIndividual(_viewIndividual ? _viewIndividual->UnlockFoodProductView() : nullptr),
      _controller(_model, _unlockView, _lockView, _unlockViewIndividual, _lockViewIndividual) {
    if (_view) _view->Open();
    CloseIndividual();
}

void FoodProduct::OpenIndividual() {
    if (_viewIndividual) _viewIndividual->Open();
}

void FoodProduct::CloseIndividual() {
    if (_viewIndividual) _viewIndividual->Close();
}

} // namespace Game::Computer
