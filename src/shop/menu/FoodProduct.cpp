#include "shop/menu/FoodProduct.h"

#include "shop/menu/FoodProductView.h"

namespace Game::Computer {

FoodProduct::FoodProduct(std::string productId, const Statics::RecipeData& data, SceneObject* parent)
    : _model(std::move(productId), data, this),
      _view(CreateView<FoodProductView>(VIEW_PATH, parent, _model.ProductId)),
      _viewIndividual(CreateView<FoodProductView>(INDIVIDUAL_VIEW_PATH, nullptr, _model.ProductId + " Window")),
      _controller(_model, _view, _viewIndividual) {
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
