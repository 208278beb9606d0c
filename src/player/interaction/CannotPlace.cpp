/*
 * Shows one fixed message on a tap and changes no state.
 */
#include "player/interaction/CannotPlace.h"

#include "core/ui/toast/SimpleToastMessage.h"

void CannotPlace::OnClick() {
    Util::SimpleTM::SimpleToastMessage::Show("This item can not be placed!!");
}
