/*
 * Swings the fridge door with the box fridge's enabled and disabled events, and passes a tap on to
 * the grill at which the player is docked. The two jobs are independent: without a box fridge the
 * door has no events to follow, yet patties can still be taken.
 */
#include "kitchen/grill/PattyFridgeInteract.h"

#include "engine/assets/Fields.h"
#include "kitchen/grill/Grill.h"
#include "objects/fridges/BoxFridge.h"
#include "objects/fridges/Fridge.h"
#include "objects/furniture/AnimationController.h"
#include "player/Player.h"

void PattyFridgeInteract::Describe(Fields& fields) {
    fields.Operation("TakePatty", this, &PattyFridgeInteract::TakePatty);
}

void PattyFridgeInteract::OnCreate() {
    _fridge = Get<Fridge>();
    _boxFridge = Get<BoxFridge>();
    _animationController = Get<AnimationController>();
}

void PattyFridgeInteract::OnStart() {
    _player = Player::Current();
}

void PattyFridgeInteract::OnEnable() {
    if (!_boxFridge) return;
    _boxFridge->OnEnabled.Add(this, &PattyFridgeInteract::OpenDoor);
    _boxFridge->OnDisabled.Add(this, &PattyFridgeInteract::CloseDoor);
}

void PattyFridgeInteract::OnDisable() {
    if (!_boxFridge) return;
    _boxFridge->OnEnabled.Remove(this, &PattyFridgeInteract::OpenDoor);
    _boxFridge->OnDisabled.Remove(this, &PattyFridgeInteract::CloseDoor);
}

void PattyFridgeInteract::SwingDoor(OpenState state, const char* animation) {
    // The exchange stores the new state and returns the old one, so opening an open door does not
    // restart its animation.
    if (std::exchange(_openState, state) != state && _animationController)
        _animationController->PlayAnimation(animation);
}

void PattyFridgeInteract::TakePatty() {
    // The cast gives null for other furniture and for none, so the tap then does nothing.
    auto* grill = dynamic_cast<Grill*>(_player->CurrentEnteredFurniture());
    if (!grill) return;
    grill->FetchPatty(
        _fridge ? _fridge->GetContainer(IngredientCategoryType::Sub, IngredientType::Patty, false) : nullptr, true);
}
