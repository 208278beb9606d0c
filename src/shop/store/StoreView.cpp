/*
 * Opens the ingredient panel on a given sub-tab and binds the parts of its main and sub halves to
 * their field names.
 */
#include "shop/store/StoreView.h"

#include "engine/assets/Fields.h"

namespace Game::Computer {

void StoreView::Open(EStoreMenuType type) {
    TabView::Open();
    // The base opens the panel first; the sub-tab is then chosen through the change handler.
    OnChangeAction(type);
}

void StoreView::Describe(Fields& fields) {
    TabView::Describe(fields);
    _viewComponents[EStoreMenuType::Main].DescribeAs(fields, "_mainGroup", "_mainIngredientParent", "_mainImage",
                                                     "_mainToggle");
    _viewComponents[EStoreMenuType::Sub].DescribeAs(fields, "_subGroup", "_subIngredientParent", "_subImage",
                                                    "_subToggle");
    fields.Operation("OnValueChanged", this, &StoreView::OnValueChanged);
}

} // namespace Game::Computer
