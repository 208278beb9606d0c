/*
 * Declares the ingredient tab's panel, which is opened on a chosen sub-tab and lends the parent
 * object of each half to whoever creates the cards.
 */
#pragma once

#include "shop/computer/MenuTypes.h"
#include "shop/computer/TabView.h"

namespace Game::Computer {

/// The ingredient tab's panel.
class StoreView : public SubTabView<EStoreMenuType, EStoreMenuType::Main> {
public:
    void Open(EStoreMenuType type);

    SceneObject* MainIngredientParent() { return _viewComponents[EStoreMenuType::Main].RectTransform; }
    SceneObject* SubIngredientParent() { return _viewComponents[EStoreMenuType::Sub].RectTransform; }

    void Describe(Fields& fields) override;
};

} // namespace Game::Computer
