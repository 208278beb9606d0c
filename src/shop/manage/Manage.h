#pragma once

#include "shop/manage/ManageModel.h"

namespace Game::Computer {

class ManageView;

/// The tab that sells machines and tables. Without a panel it does nothing.
class Manage : public Engine::Tracked {
public:
    explicit Manage(ManageView* view);

    void Load();
    void Open();
    void Close();
    void OnChangeToggle(EManageMenuType type);

private:
    std::optional<ManageModel> _model;
    Ref<ManageView> _view;
    EManageMenuType _prevMenuType = EManageMenuType::None;
};

} // namespace Game::Computer
