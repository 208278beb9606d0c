/*
 * Joins a control's own switch with its groups' state, and shows the result on its node.
 */
#include "engine/ui/Control.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiTree.h"

namespace Engine {

bool Control::IsUsable() const {
    return _interactable && UiTree::NodeOf(*Object()).interactable;
}

void Control::Adjust(UiNode& node) const {
    node.isSolid = true;
    if (!_interactable) {
        // Only its own switch fades it here; under a disabled group it merely loses the pressed
        // look.
        node.tint = node.tint * _disabledTint;
    } else if (IsPressed() && node.interactable) {
        node.tint = node.tint * _pressedTint;
        node.nudge.y -= _pressDepth;
    }
}

void Control::Describe(Fields& fields) {
    fields("interactable", _interactable);
    fields("pressedTint", _pressedTint);
    fields("pressDepth", _pressDepth);
    fields("disabledTint", _disabledTint);
}

} // namespace Engine
