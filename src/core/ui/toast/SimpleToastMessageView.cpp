/*
 * Places a message box on its canvas: Init shifts it from its original position by the settings'
 * offset and passes the settings on to the box.
 */
#include "core/ui/toast/SimpleToastMessageView.h"

#include "core/ui/toast/SimpleToastMessageItemView.h"
#include "core/ui/toast/SimpleToastMessageSettings.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace Util::SimpleTM {

void SimpleToastMessageView::Init(const SimpleToastMessageSettings& settings) {
    // Kept from the first call, so a repeated Init does not add up: 100 with an offset of 20 stays
    // 120.
    if (!_orgAlignPos) _orgAlignPos = _rtfAlign->AnchoredPosition();
    _rtfAlign->SetAnchoredPosition(*_orgAlignPos + settings._posOffset);
    _itemView->Init(settings);
}

void SimpleToastMessageView::SetSortingOrder(int order) {
    if (auto* canvas = Get<Engine::Canvas>()) canvas->SetSortingOrder(order);
}

void SimpleToastMessageView::Describe(Fields& fields) {
    fields.Required("_rtfAlign", _rtfAlign);
    fields.Required("_itemView", _itemView);
}

} // namespace Util::SimpleTM
