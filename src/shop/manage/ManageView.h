#pragma once

#include "shop/computer/MenuTypes.h"
#include "shop/computer/TabView.h"

namespace Game::Computer {

/// The furniture tab's panel. Nothing is sold under recipes or services, so a template may leave those lists out.
class ManageView : public SubTabView<EManageMenuType, EManageMenuType::Service> {
public:
    SceneObject* RecipeParent() const { return _recipe.RectTransform; }
    SceneObject* MachineParent() { return _viewComponents[EManageMenuType::Machine].RectTransform; }
    SceneObject* TableParent() { return _viewComponents[EManageMenuType::Table].RectTransform; }
    SceneObject* ServiceParent() { return _viewComponents[EManageMenuType::Service].RectTransform; }

    void Describe(Fields& fields) override;

private:
    ViewComponent _recipe;
};

} // namespace Game::Computer
