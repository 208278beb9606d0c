/*
 * Hands out the parent objects of the burger, fried and coke sub-tabs, looked up by type in the
 * component table of the sub-tab base.
 */
#pragma once

#include "shop/computer/MenuTypes.h"
#include "shop/computer/TabView.h"

namespace Game::Computer {

/// The menu tab's panel.
class PosView : public SubTabView<EPosMenuType, EPosMenuType::Burger> {
public:
    SceneObject* BurgerParent() { return _viewComponents[EPosMenuType::Burger].RectTransform; }
    SceneObject* FriedParent() { return _viewComponents[EPosMenuType::Fried].RectTransform; }
    SceneObject* CokeParent() { return _viewComponents[EPosMenuType::Coke].RectTransform; }

    void Describe(Fields& fields) override;
};

} // namespace Game::Computer
