/*
 * Switches the furniture's colliders off once the base class has really docked the player, and on
 * again at leaving.
 */
#include "kitchen/station/CookerInteract.h"

#include "core/ui/UIManager.h"
#include "objects/furniture/Furniture.h"

void CookerInteract::Enter() {
    EnterableInteract::Enter();
    if (IsEntered()) _furniture->EnableAllColliders(false);
}

void CookerInteract::Leave() {
    EnterableInteract::Leave();
    _furniture->EnableAllColliders(true);
    UIManager::EnableButton(false, UIManager::InGameUI()->TakeButton());
}
