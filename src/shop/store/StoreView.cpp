#include "shop/store/StoreView.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiGroup.h"

namespace Game::Computer {

void StoreView::Open(EStoreMenuType type) {
    TabView::Open();
    OnChangeAction(type);
}

void StoreView::Describe(Fields& fields) {
    TabView::Describe(fields);

    ViewComponent& mainList = _viewComponents[EStoreMenuType::Main];
    fields("_mainGroup", mainList.Group);
    fields("_mainIngredientParent", mainList.RectTransform);
    fields("_mainImage", mainList.Image);
    fields("_mainToggle", mainList.Toggle);

    ViewComponent& sub = _viewComponents[EStoreMenuType::Sub];
    fields("_subGroup", sub.Group);
    fields("_subIngredientParent", sub.RectTransform);
    fields("_subImage", sub.Image);
    fields("_subToggle", sub.Toggle);

    fields.Operation("OnValueChanged", this, &StoreView::OnValueChanged);
}

} // namespace Game::Computer
