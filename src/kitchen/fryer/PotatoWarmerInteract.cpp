/*
 * Lends the package button to one warmer for the length of a visit: arrival binds it to Package
 * and leaving switches it off. The usage hint follows its own path, shown on enable and hidden on
 * disable.
 */
#include "kitchen/fryer/PotatoWarmerInteract.h"

#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "kitchen/fryer/PotatoWarmer.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"

using Util::SimpleTM::SimpleToastMessage;

void PotatoWarmerInteract::OnCreate() {
    EnterableInteract::OnCreate();
    _potatoWarmer = Get<PotatoWarmer>();
}

void PotatoWarmerInteract::OnEnable() {
    EnterableInteract::OnEnable();
    OnReached.Add(this, &PotatoWarmerInteract::Reach);
}

void PotatoWarmerInteract::OnDisable() {
    EnterableInteract::OnDisable();
    OnReached.Remove(this, &PotatoWarmerInteract::Reach);
}

void PotatoWarmerInteract::Enable() {
    // While the player is not interacting, both the base class's enabling and the hint are
    // skipped.
    if (!_player->PlayerInteract()->IsInteracting()) return;
    EnterableInteract::Enable();
    SimpleToastMessage::Display("Tap to use fried warmer");
}

void PotatoWarmerInteract::Disable() {
    EnterableInteract::Disable();
    SimpleToastMessage::Hide();
}

void PotatoWarmerInteract::Reach() {
    // Bound at each arrival, as the button belongs to the shared in-game UI.
    UIManager::EnableButton(true, UIManager::InGameUI()->PackageButton(), {_potatoWarmer, &PotatoWarmer::Package});
}

void PotatoWarmerInteract::Leave() {
    EnterableInteract::Leave();
    UIManager::EnableButton(false, UIManager::InGameUI()->PackageButton());
}
