/*
 * Brings served orders and customers together at the desk. Call sends a customer to the desk's
 * target point, and PickUp, once he is there, frees his tray and has him take the food. A
 * confirmed day summary switches the triggers of the desk's trays back on.
 */
#include "service/dining/PickupDesk.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "kitchen/trays/Tray.h"
#include "service/customers/Customer.h"
#include "service/day/SummaryManager.h"

using Util::SimpleTM::SimpleToastMessage;

void PickupDesk::Describe(Fields& fields) {
    Furniture::Describe(fields);
    fields("_targetPoint", _targetPoint);
    fields("_trayArray", _trayArray);
    fields("OnMove", OnMove);
    fields("OnPlace", OnPlace);
}

void PickupDesk::OnEnable() {
    Furniture::OnEnable();
    SummaryManager::OnConfirmEvent().Add(this, &PickupDesk::InitTrays);
}

void PickupDesk::OnDisable() {
    Furniture::OnDisable();
    SummaryManager::OnConfirmEvent().Remove(this, &PickupDesk::InitTrays);
}

void PickupDesk::OnPointerUp() {
    Furniture::OnPointerUp();
    Enter();
}

void PickupDesk::Disable() {
    Furniture::Disable();
    SimpleToastMessage::Hide();
}

// Holds exactly one point, so Call can take the front without a check; with no target point set it
// is the desk's own position.
std::vector<Vec3> PickupDesk::Targets() const {
    return {(_targetPoint ? _targetPoint.Get() : Object())->Position()};
}

// Null when no tray is empty, so the caller has to check.
Tray* PickupDesk::GetEmptyTray() const {
    const auto tray = std::ranges::find_if(_trayArray, &Tray::IsEmpty);
    return tray == _trayArray.end() ? nullptr : tray->Get();
}

void PickupDesk::Call(Customer* customer) {
    if (!customer) return;
    OnCallCustomer();
    customer->CallFromPickUpDesk(Id(), Targets().front(), Object()->Position());
    SimpleToastMessage::Show("<color=green>Has just called customer!!");
}

void PickupDesk::PickUp(Customer* customer) {
    if (!customer) return;
    // A customer without a tray still goes on to PickUpFood.
    if (customer->Tray()) customer->Tray()->FreeParentTray();
    customer->PickUpFood();
}

void PickupDesk::InitTrays() {
    for (Tray* tray : _trayArray) tray->EnableTrigger(true);
}
