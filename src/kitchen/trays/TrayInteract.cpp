/*
 * Finds its tray at creation and passes clicks on to it.
 */
#include "kitchen/trays/TrayInteract.h"

#include "kitchen/trays/Tray.h"

void TrayInteract::OnCreate() {
    TriggerInteract::OnCreate();
    _tray = Get<Tray>();
}

void TrayInteract::OnClick() {
    _tray->PlaceFoodTrigger();
}
