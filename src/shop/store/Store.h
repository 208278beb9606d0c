#pragma once

#include "shop/computer/MenuTypes.h"
#include "shop/store/StoreModel.h"

namespace Game::Computer {

class StoreView;

/// The tab that sells ingredients by the box. Without a panel it does nothing.
class Store : public Engine::Tracked {
public:
    explicit Store(StoreView* view);

    /// On the sub-tab that was chosen last.
    void Open();
    void Close();
    void OnChangeToggle(EStoreMenuType type);
    void OnRecipePurchase(FoodProduct* food) { _model->ActiveProduct(*food); }
    int GetIngredientCountInBox(IngredientType type) const;

private:
    std::optional<StoreModel> _model;
    Ref<StoreView> _view;
    EStoreMenuType _prevMenuType = EStoreMenuType::None;
};

} // namespace Game::Computer
