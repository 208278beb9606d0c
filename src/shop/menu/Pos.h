#pragma once

#include "shop/menu/PosModel.h"

namespace Game::Computer {

class PosView;

/// The tab where recipes are bought and their sale prices raised. Without a panel it does nothing.
class Pos : public Engine::Tracked {
public:
    explicit Pos(PosView* view);

    void Load();
    void Open();
    void Close();
    void OnChangeToggle(EPosMenuType type);
    float GetFoodPrice(FoodType type) const { return _model ? _model->GetFoodPrice(type) : 0; }
    void OpenIndividual(FoodType type);

private:
    std::optional<PosModel> _model;
    Ref<PosView> _view;
    EPosMenuType _prevMenuType = EPosMenuType::None;
};

} // namespace Game::Computer
