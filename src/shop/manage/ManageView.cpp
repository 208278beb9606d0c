/*
 * Ties the furniture panel's four groups to the field names used in its template. Three of them
 * live in the map keyed by menu type, while recipes have a component of their own.
 */
#include "shop/manage/ManageView.h"

#include "engine/assets/Fields.h"

namespace Game::Computer {

// The strings must match the template's names, so renaming a member here does not call for
// renaming its string. The base class describes its own fields first.
void ManageView::Describe(Fields& fields) {
    TabView::Describe(fields);
    _recipe.DescribeAs(fields, "_recipeGroup", "_recipeParent", "_recipeImage", "_recipeToggle");
    _viewComponents[EManageMenuType::Machine].DescribeAs(fields, "_machineGroup", "_machineParent", "_machineImage",
                                                         "_machineToggle");
    _viewComponents[EManageMenuType::Table].DescribeAs(fields, "_tableGroup", "_tableParent", "_tableImage",
                                                       "_tableToggle");
    _viewComponents[EManageMenuType::Service].DescribeAs(fields, "_serviceGroup", "_serviceParent", "_serviceImage",
                                                         "_serviceToggle");
    fields.Operation("OnValueChanged", this, &ManageView::OnValueChanged);
}

} // namespace Game::Computer
