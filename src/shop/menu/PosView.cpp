#include "shop/menu/PosView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

namespace Game::Computer {

void PosView::Describe(Fields& fields) {
    TabView::Describe(fields);

    ViewComponent& burger = _viewComponents[EPosMenuType::Burger];
    fields("_burgerGroup", burger.Group);
    fields("_burgerParent", burger.RectTransform);
    fields("_burgerImage", burger.Image);
    fields("_burgerToggle", burger.Toggle);

    ViewComponent& fried = _viewComponents[EPosMenuType::Fried];
    fields("_friedGroup", fried.Group);
    fields("_friedParent", fried.RectTransform);
    fields("_friedImage", fried.Image);
    fields("_friedToggle", fried.Toggle);

    ViewComponent& coke = _viewComponents[EPosMenuType::Coke];
    fields("_cokeGroup", coke.Group);
    fields("_cokeParent", coke.RectTransform);
    fields("_cokeImage", coke.Image);
    fields("_cokeToggle", coke.Toggle);

    fields.Operation("OnValueChanged", this, &PosView::OnValueChanged);
}

} // namespace Game::Computer
