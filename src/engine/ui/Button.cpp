/*
 * Passes a click on only while the button and the groups above it are interactable.
 */
#include "engine/ui/Button.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Button::OnPointerClick(const PointerEvent&) {
    if (IsUsable()) OnClick();
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields("onClick", OnClick);
}

} // namespace Engine
