/*
 * Ties one furniture card's model to its view. A tap travels from the view to the controller and
 * into the model, whose callback brings the result back to the card. The view may be null when its
 * template is missing, so each use checks for it.
 */
#include "shop/manage/FurnitureProduct.h"

#include "shop/manage/FurnitureProductView.h"

namespace Game::Computer {

FurnitureProductController::FurnitureProductController(FurnitureProductModel& model, FurnitureProductView* view)
    : _model(model), _view(view) {
    // Init also paints the card from the model, so the model must be complete by now.
    if (view) view->Init({this, &FurnitureProductController::OnPurchase}, model);
}

void FurnitureProductController::Load(bool isPurchased) {
    if (!_view) return;
    _model.Load(isPurchased);
    _view->RefreshPurchase(isPurchased);
}

void FurnitureProductController::OnPurchase() {
    if (!_view) return;
    // The model calls back before Purchase returns, so capturing this is sound; a refusal leaves
    // the card as it was.
    _model.Purchase([this](bool isBought) {
        if (!isBought) return;
        PlayPurchase();
        _view->RefreshPurchase(true);
    });
}

// Members are built in the order they are declared: the view takes its name from the model's id,
// because the parameter has been moved from, and the controller needs both.
FurnitureProduct::FurnitureProduct(std::string productId, const Statics::FurnitureData& data,
                                   const Statics::FurnitureVariantsData& variant, SceneObject* parent)
    : _model(std::move(productId), data, variant),
      _view(CreateView<FurnitureProductView>(VIEW_PATH, parent, _model.ProductId)),
      _controller(_model, _view) {}

void FurnitureProduct::CheckMeetCondition() {
    if (_view) _view->CheckMeetCondition(_model);
}

} // namespace Game::Computer
