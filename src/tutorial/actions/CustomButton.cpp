/*
 * Counts a click when a press that began here is released inside the element without being
 * canceled.
 */
#include "tutorial/actions/CustomButton.h"

#include "engine/ui/UiTree.h"

void CustomButton::OnPointerUp(const Engine::PointerEvent& event) {
    const bool wasPressed = std::exchange(_isPressed, false);
    if (wasPressed && !event.canceled && Engine::UiTree::NodeOf(*Object()).Contains(event.position)) ++_clickCount;
}
