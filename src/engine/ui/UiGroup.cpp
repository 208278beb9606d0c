/*
 * Passes a group's fade and its two touch switches on to the node being laid out.
 */
#include "engine/ui/UiGroup.h"

#include "engine/assets/Fields.h"

namespace Engine {

void UiGroup::SetShown(bool shown) {
    _alpha = shown ? 1 : 0;
    _takesTouches = shown;
}

void UiGroup::Adjust(UiNode& node) const {
    // Multiplying makes nested groups add up: 0.5 inside 0.5 shows at 0.25.
    node.tint.a *= _shownWith && !_shownWith->IsActive() ? 0 : _alpha;
    node.takesTouches &= _takesTouches;
    node.interactable &= _interactable;
}

void UiGroup::Describe(Fields& fields) {
    fields("alpha", _alpha);
    fields("takesTouches", _takesTouches);
    fields("interactable", _interactable);
    fields("shownWith", _shownWith);
}

} // namespace Engine
