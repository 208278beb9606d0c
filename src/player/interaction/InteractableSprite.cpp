/*
 * Shows a hint while the button holds the focus, and raises its event as soon as a touch begins,
 * without waiting for it to end.
 */
#include "player/interaction/InteractableSprite.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"

using Util::SimpleTM::SimpleToastMessage;

void InteractableSprite::Describe(Fields& fields) {
    fields("DownEvent", DownEvent);
    fields("FocusEvent", FocusEvent);
}

void InteractableSprite::Enable() {
    _isEnabled = true;
    SimpleToastMessage::Display("Tap to use " + Object()->Name());
    FocusEvent(true);
}

void InteractableSprite::Disable() {
    _isEnabled = false;
    SimpleToastMessage::Hide();
    FocusEvent(false);
}

void InteractableSprite::OnPointerDown() {
    // A touch without the focus is dropped before any listener hears of it.
    if (!_isEnabled) return;
    DownEvent();
    SimpleToastMessage::Hide();
}
