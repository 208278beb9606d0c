/*
 * Drives the pick-up and place buttons from the furniture's events. Focus shows the interact
 * button, holding it runs a timer with a progress bar, and a full bar picks the piece up. That
 * event hides the button again and sets up the place button, which ends the moving when pressed.
 * The buttons and the bar belong to the one in-game UI, so a piece must give them back when it
 * loses the focus or is disabled.
 */
#include "objects/placement/FurnitureInteract.h"

#include "core/common/Helper.h"
#include "core/game/GameManager.h"
#include "core/ui/Events.h"
#include "core/ui/UIManager.h"
#include "core/ui/hud/ProgressUI.h"
#include "objects/furniture/Furniture.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/hands/PlayerInteract.h"

namespace {

/// A held box gives furniture the focus too, but nothing can be picked up beside it.
bool CanPickUp() {
    return Player::Current()->PlayerInteract()->IsInteracting();
}

void SetInteractButton(bool isShown, Action<> onDown, Action<> onUp) {
    // Both listeners are replaced at each call, so hiding the button with empty actions also drops
    // the callbacks into the piece that used it last.
    ButtonEvents* button = UIManager::InGameUI()->InteractButtonEvents();
    button->Object()->SetActive(isShown);
    button->SetPointerDownListener(std::move(onDown));
    button->SetPointerUpListener(std::move(onUp));
}

} // namespace

void FurnitureInteract::OnCreate() {
    _furniture = Get<Furniture>();
}

void FurnitureInteract::OnEnable() {
    _furniture->OnEnabled.Add(this, &FurnitureInteract::Enable);
    _furniture->OnDisabled.Add(this, &FurnitureInteract::Disable);
    _furniture->OnInteract.Add(this, &FurnitureInteract::Disable);
    _furniture->OnInteract.Add(this, &FurnitureInteract::Interact);
    _furniture->OnPlace.Add(this, &FurnitureInteract::InteractPlacing);
}

void FurnitureInteract::OnDisable() {
    // Comes first so that a press cut short by disabling doesn't leave the progress bar on the
    // screen.
    StopTimer();
    for (Event<>* event :
         {&_furniture->OnEnabled, &_furniture->OnDisabled, &_furniture->OnInteract, &_furniture->OnPlace})
        event->RemoveAll(this);
}

void FurnitureInteract::Enable() {
    if (_furniture->IsMoveable() && CanPickUp())
        SetInteractButton(true, {this, &FurnitureInteract::StartTimer}, {this, &FurnitureInteract::StopTimer});
}

void FurnitureInteract::Disable() {
    // Such a piece never showed the button in `Enable`, so it has nothing to take back.
    if (!_furniture->IsMoveable()) return;
    SetInteractButton(false, {}, {});
    StopTimer();
}

void FurnitureInteract::StartTimer() {
    _timerRoutine.Stop();
    ProgressUI* bar = UIManager::InGameUI()->MovingProgressUI();
    bar->Object()->SetActive(true);
    bar->SetAmount(0);

    _isTiming = true;
    // Asked again when the time is up, since the player's hands may have changed during the press.
    // If they have, the press just ends.
    const auto pickUp = [this] { CanPickUp() ? _furniture->Interact() : StopTimer(); };
    _timerRoutine = StartRoutine(Common::Helper::Routine::TimerRoutine(
        Player::Current()->PlayerData()->FurniturePickupTime(), {bar, &ProgressUI::SetAmount}, pickUp));
}

void FurnitureInteract::StopTimer() {
    // Both releasing the button and losing the focus lead here, often with no press running. The
    // flag lets only the first call after a start hide the bar.
    if (!std::exchange(_isTiming, false)) return;
    _timerRoutine.Stop();
    UIManager::InGameUI()->MovingProgressUI()->Object()->SetActive(false);
}

// Unless furniture may stand anywhere, the place button waits for the piece to snap.
void FurnitureInteract::Interact() {
    UIManager::EnableButton(false, UIManager::InGameUI()->TakeButton());
    EnablePlaceButton(GameManager::Instance()->FreeFurnitureMove());
}

void FurnitureInteract::EnablePlaceButton(bool enabled) {
    UIManager::EnableButton(enabled, UIManager::InGameUI()->PlaceButton(), {_furniture, &Furniture::Place});
}

void FurnitureInteract::InteractPlacing() {
    EnablePlaceButton(false);
    UIManager::EnableButton(false, UIManager::InGameUI()->RotateButton());
}
