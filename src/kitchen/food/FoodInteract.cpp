/*
 * Routes a tap, or the food's own select event, into one click handler. What the click does
 * depends on two things: whether the food lies on a tray, and whether something is already
 * selected. The event is bound only while the component is enabled, and the food is looked up once
 * at creation, before the first binding.
 */
#include "kitchen/food/FoodInteract.h"

#include "engine/assets/Fields.h"
#include "kitchen/food/Food.h"
#include "kitchen/trays/Tray.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerSelectionMode.h"

void FoodInteract::Describe(Fields& fields) {
    TriggerInteract::Describe(fields);
    fields("_isSelected", _isSelected);
    fields.Operation("OnClick", this, &FoodInteract::OnClickEventTrigger);
    fields.Operation("SetOutlines", this, &FoodInteract::SetOutlines);
}

void FoodInteract::OnCreate() {
    TriggerInteract::OnCreate();
    _food = Get<Food>();
}

void FoodInteract::OnEnable() {
    TriggerInteract::OnEnable();
    _food->OnSelect.Add(this, &FoodInteract::OnClickEventTrigger);
}

void FoodInteract::OnDisable() {
    TriggerInteract::OnDisable();
    _food->OnSelect.RemoveAll(this);
}

void FoodInteract::OnClickEventTrigger() {
    PlayerSelectionMode* selection = Player::Current()->PlayerSelectionMode();
    Tray* tray = _food->ParentTray();
    if (!tray)
        selection->SetSelectedObject(_food);
    else if (selection->SelectedObject())
        tray->PlaceFoodTrigger();
    else
        tray->TakeFood(_food);
}

void FoodInteract::SetOutlines(bool) {
    // The carried objects are cleared first. If this food is among them, the line after the loop
    // still has the last word on its outline.
    for (InteractableObject* carried : Player::Current()->PlayerHandContainer()->HandContainer())
        carried->SetOutline(false);
    _food->SetOutline(_isSelected);
}
