/*
 * Connects a cashier's events to the store before calling Spawn, which raises SpawnEvent at once
 * and so gets him his counter.
 */
#include "service/staff/StaffManager.h"

#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "service/staff/Casher.h"

void StaffManager::AddCasher(Casher* casher) {
    if (!casher) return;
    Store* store = StoreManager::Instance()->Store();
    casher->SpawnEvent.Add(store, [store, casher] { store->AddCasherToCounter(casher); });
    casher->CompleteOrderEvent.Add(store, &Store::CompleteOrderFromCounter);
    casher->Spawn(store->Id());
}
