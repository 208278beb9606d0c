/*
 * Switches the stand between standing in the room and being worked at. Enter and Leave both go
 * through SetDocked, which flips the colliders and the reset button together. A press of that
 * button reaches ResetMessage by way of the stand's OnReset event.
 */
#include "kitchen/stand/CookingStandInteract.h"

#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/physics/Collider.h"
#include "kitchen/stand/CookingFood.h"
#include "kitchen/stand/CookingStand.h"

void CookingStandInteract::OnCreate() {
    EnterableInteract::OnCreate();
    _cookingStand = Get<::CookingStand>();
}

void CookingStandInteract::OnEnable() {
    EnterableInteract::OnEnable();
    _cookingStand->OnReset.Add(this, &CookingStandInteract::ResetMessage);
}

void CookingStandInteract::OnDisable() {
    EnterableInteract::OnDisable();
    _cookingStand->OnReset.RemoveAll(this);
}

void CookingStandInteract::Enter() {
    EnterableInteract::Enter();
    // The base class decides whether the player really got in, so nothing is switched if it did
    // not.
    if (IsEntered()) SetDocked(true);
}

void CookingStandInteract::Leave() {
    EnterableInteract::Leave();
    SetDocked(false);
}

void CookingStandInteract::SetDocked(bool isDocked) {
    // A place may have no trigger collider, so it is tested before use.
    for (CookingFood* place : _cookingStand->FoodPlaces())
        if (place->TriggerCollider()) place->TriggerCollider()->SetEnabled(isDocked);
    if (isDocked)
        _cookingStand->EnableContainers();
    else
        _cookingStand->DisableContainers();
    // Runs opposite to the trays and places: the stand's own colliders are off while docked and
    // return on leaving.
    _cookingStand->EnableAllColliders(!isDocked);
    UIManager::EnableButton(isDocked, UIManager::InGameUI()->ResetButton(),
                            {_cookingStand, &::CookingStand::ResetCookingStand});
}

void CookingStandInteract::ResetMessage() {
    Util::SimpleTM::SimpleToastMessage::Show("All ingredients have been returned to their original position!!");
}
