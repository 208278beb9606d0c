/*
 * Switches the HUD's buttons through `UIManager` and keeps no state of its own. The leave button
 * comes back only if the current station has one and the player has entered that station's
 * furniture; otherwise the call changes nothing.
 */
#include "service/checkout/CheckoutHud.h"

#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "objects/furniture/EnterableInteract.h"
#include "objects/furniture/Furniture.h"
#include "player/Player.h"

namespace CheckoutHud {

void HideLeaveButton() {
    UIManager::EnableButton(false, UIManager::InGameUI()->LeaveButton());
}

void RestoreLeaveButton() {
    // During the glide to a station there is nothing to do: its end shows the button.
    const EnterableInteract* station = EnterableInteract::Current();
    if (!station || !station->HasLeaveButton() || Player::Current()->CurrentEnteredFurniture() != station->Furniture())
        return;
    // The leave action is passed along with the button, so it belongs to the present station's
    // furniture.
    UIManager::EnableButton(true, UIManager::InGameUI()->LeaveButton(), {station->Furniture(), &Furniture::Leave});
}

void HideSorryButton() {
    UIManager::EnableButton(false, UIManager::InGameUI()->SorryButton());
}

void HideRefusalButtons() {
    HideSorryButton();
    UIManager::EnableButton(false, UIManager::InGameUI()->SoldOutButton());
}

} // namespace CheckoutHud
