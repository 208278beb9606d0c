/*
 * Sends the player to the computer when a tap on the desk is released, and shows a hint while the
 * desk is enabled.
 */
#include "shop/desk/PCDesk.h"

#include "core/ui/toast/SimpleToastMessage.h"

using Util::SimpleTM::SimpleToastMessage;

void PCDesk::OnPointerUp() {
    Furniture::OnPointerUp();
    Enter();
}

void PCDesk::Enable() {
    Furniture::Enable();
    SimpleToastMessage::Display("Tap to use Computer.");
}

void PCDesk::Disable() {
    Furniture::Disable();
    SimpleToastMessage::Hide();
}
