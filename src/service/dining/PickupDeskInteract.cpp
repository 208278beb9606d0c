/*
 * Switches what can be tapped as the player docks at the desk and leaves it. Enter detaches the
 * foods from their trays and turns the colliders of both on; Leave puts the foods back under their
 * trays and turns them off. The carried items are switched off at the start of either change and
 * on at its end, and a departure also clears the player's selection.
 */
#include "service/dining/PickupDeskInteract.h"

#include "core/common/StringConstant.h"
#include "engine/physics/Collider.h"
#include "kitchen/food/Food.h"
#include "kitchen/trays/Tray.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerSelectionMode.h"
#include "service/dining/PickupDesk.h"

namespace {

// Collider and registration change together, so that an object registered here can also be hit.
void SetTappable(InteractableObject& object, bool isTappable) {
    object.TriggerCollider()->SetEnabled(isTappable);
    isTappable ? object.RegisterTrigger() : object.RemoveTrigger();
}

} // namespace

void PickupDeskInteract::OnCreate() {
    EnterableInteract::OnCreate();
    _pickupDesk = Get<PickupDesk>();
}

void PickupDeskInteract::OnEnable() {
    EnterableInteract::OnEnable();
    _pickupDesk->OnLeave.Add(this, &PickupDeskInteract::DisableSelectedObject);
}

void PickupDeskInteract::OnDisable() {
    EnterableInteract::OnDisable();
    _pickupDesk->OnLeave.Remove(this, &PickupDeskInteract::DisableSelectedObject);
}

void PickupDeskInteract::Enter() {
    // Switching the carried items off first keeps each from being registered a second time.
    EnableAllFoodTriggers(false);
    SetEnterState(true, true, {_pickupDesk, &::Furniture::Leave});
    EnableAllTrayTriggers(true);
    EnableAllFoodTriggers(true);
}

void PickupDeskInteract::Leave() {
    EnableAllFoodTriggers(false);
    EnterableInteract::Leave();
    EnableAllTrayTriggers(false);
    EnableAllFoodTriggers(true);
}

void PickupDeskInteract::EnableAllFoodTriggers(bool enabled) {
    using namespace StringConstant::Layer;
    for (InteractableObject* item : _player->PlayerHandContainer()->HandContainer()) {
        // An item without a trigger collider keeps its layer too, since SetTappable needs the
        // collider.
        if (!item->TriggerCollider()) continue;
        item->SetLayer(Engine::Layers::Index(enabled ? DIRECT_INTERACTABLE : NON_INTERACTABLE));
        SetTappable(*item, enabled);
    }
}

void PickupDeskInteract::EnableAllTrayTriggers(bool enabled) {
    for (Tray* tray : _pickupDesk->Trays()) {
        // This passes over the foods of such a tray as well, so they stay its children.
        if (!tray->TriggerCollider()) continue;
        for (Food* food : tray->Foods()) {
            // The foods are still found through the tray's own list while they are detached, which
            // is how Leave can put them back.
            food->Object()->SetParent(enabled ? nullptr : tray->Object());
            if (food->TriggerCollider()) food->TriggerCollider()->SetEnabled(enabled);
        }
        SetTappable(*tray, enabled);
    }
}

void PickupDeskInteract::DisableSelectedObject() {
    _player->PlayerSelectionMode()->SetSelectedObject(nullptr);
}
