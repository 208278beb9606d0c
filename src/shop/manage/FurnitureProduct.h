#pragma once

#include "shop/manage/FurnitureProductModel.h"

namespace Game::Computer {

class FurnitureProductView;

/// Answers the button of a furniture card, and keeps the card in step with its model.
class FurnitureProductController : public Engine::Tracked {
public:
    FurnitureProductController(FurnitureProductModel& model, FurnitureProductView* view);

    void Load(bool isPurchased);
    void OnPurchase();

private:
    FurnitureProductModel& _model;
    Ref<FurnitureProductView> _view;
};

/// One card of the furniture shop.
class FurnitureProduct : public Engine::Tracked {
public:
    static constexpr const char* VIEW_PATH = "Computer/FurnitureProductView";

    FurnitureProduct(std::string productId, const Statics::FurnitureData& data,
                     const Statics::FurnitureVariantsData& variant, SceneObject* parent);

    void Load(bool isPurchased) { _controller.Load(isPurchased); }
    void CheckMeetCondition();
    bool IsPurchased() const { return _model.IsPurchased(); }

private:
    FurnitureProductModel _model;
    Ref<FurnitureProductView> _view;
    FurnitureProductController _controller;
};

} // namespace Game::Computer
