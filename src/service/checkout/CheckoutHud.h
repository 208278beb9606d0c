#pragma once

/// The HUD's buttons that a checkout hides and brings back.
namespace CheckoutHud {

void HideLeaveButton();
/// For the station that the player is docked at now, if it has one.
void RestoreLeaveButton();
void HideSorryButton();
/// The sorry and the sold-out button.
void HideRefusalButtons();

} // namespace CheckoutHud
