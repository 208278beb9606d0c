/*
 * Resets a cashier's ids before SpawnEvent is raised, because a listener may give him a counter
 * during it.
 */
#include "service/staff/Casher.h"

#include "engine/assets/Fields.h"
#include "service/staff/CasherAnimator.h"

void Casher::Describe(Fields& fields) {
    fields("_animator", _animator);
}

void Casher::Spawn(int storeId) {
    StoreId = storeId;
    CounterId = -1;
    SpawnEvent(this);
}

void Casher::ChangeHandleOrder() {
    if (_animator) _animator->SetHandleOrder();
}
