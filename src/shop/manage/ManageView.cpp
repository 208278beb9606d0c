#include "shop/manage/ManageView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

namespace Game::Computer {

void ManageView::Describe(Fields& fields) {
    TabView::Describe(fields);

    ViewComponent& recipe = _recipe;
    fields("_recipeGroup", recipe.Group);
    fields("_recipeParent", recipe.RectTransform);
    fields("_recipeImage", recipe.Image);
    fields("_recipeToggle", recipe.Toggle);

    ViewComponent& machine = _viewComponents[EManageMenuType::Machine];
    fields("_machineGroup", machine.Group);
    fields("_machineParent", machine.RectTransform);
    fields("_machineImage", machine.Image);
    fields("_machineToggle", machine.Toggle);

    ViewComponent& table = _viewComponents[EManageMenuType::Table];
    fields("_tableGroup", table.Group);
    fields("_tableParent", table.RectTransform);
    fields("_tableImage", table.Image);
    fields("_tableToggle", table.Toggle);

    ViewComponent& service = _viewComponents[EManageMenuType::Service];
    fields("_serviceGroup", service.Group);
    fields("_serviceParent", service.RectTransform);
    fields("_serviceImage", service.Image);
    fields("_serviceToggle", service.Toggle);

    fields.Operation("OnValueChanged", this, &ManageView::OnValueChanged);
}

} // namespace Game::Computer
