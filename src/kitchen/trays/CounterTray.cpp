/*
 * Has the orders matched again after foods are placed or taken, and hangs the foods on the desk or
 * frees them from it.
 */
#include "kitchen/trays/CounterTray.h"

#include "engine/assets/Fields.h"
#include "kitchen/food/Food.h"
#include "service/dining/PickupDesk.h"
#include "service/orders/OrderManager.h"

void CounterTray::Describe(Fields& fields) {
    Tray::Describe(fields);
    fields.Operation("MoveDesk", this, &CounterTray::MoveDesk);
    fields.Operation("PlaceDesk", this, &CounterTray::PlaceDesk);
}

void CounterTray::Init() {
    Tray::Init();
    _pickupDesk = Object()->GetInParents<PickupDesk>();
}

void CounterTray::PlaceFood(Food* food, bool isImmediately) {
    // The base goes first, so that the orders are matched against the changed list of foods.
    Tray::PlaceFood(food, isImmediately);
    OrderManager::Instance()->CheckMatchOrders();
}

void CounterTray::TakeFood(Food* food) {
    Tray::TakeFood(food);
    OrderManager::Instance()->CheckMatchOrders();
}

void CounterTray::MoveDesk() {
    // Only the scene parent changes. The foods stay in the tray's list, where PlaceDesk finds them
    // again.
    for (Food* food : Foods()) food->Object()->SetParent(_pickupDesk->Object());
}

void CounterTray::PlaceDesk() {
    for (Food* food : Foods()) food->Object()->SetParent(nullptr);
}
