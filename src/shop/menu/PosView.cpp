/*
 * Ties the recipe panel's three groups to the field names used in its template.
 */
#include "shop/menu/PosView.h"

#include "engine/assets/Fields.h"

namespace Game::Computer {

// Each group sits under the EPosMenuType that its toggle selects, so a new menu type needs an
// entry here as well as a list in PosModel.
void PosView::Describe(Fields& fields) {
    TabView::Describe(fields);
    _viewComponents[EPosMenuType::Burger].DescribeAs(fields, "_burgerGroup", "_burgerParent", "_burgerImage",
                                                     "_burgerToggle");
    _viewComponents[EPosMenuType::Fried].DescribeAs(fields, "_friedGroup", "_friedParent", "_friedImage",
                                                    "_friedToggle");
    _viewComponents[EPosMenuType::Coke].DescribeAs(fields, "_cokeGroup", "_cokeParent", "_cokeImage", "_cokeToggle");
    fields.Operation("OnValueChanged", this, &PosView::OnValueChanged);
}

} // namespace Game::Computer
