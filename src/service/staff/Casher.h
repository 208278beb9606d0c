#pragma once

#include "service/staff/Staff.h"

class CasherAnimator;

ENGINE_ENUM(ECasherStateType, Idle, HandleOrder);

/// A member of staff who takes the payments at one counter.
class Casher : public Staff {
public:
    /// He has finished with the front customer.
    Event<Casher*> CompleteOrderEvent;
    /// Written only by his states.
    ECasherStateType State = ECasherStateType::Idle;
    int StoreId = -1;
    int CounterId = -1;

    void Describe(Fields& fields) override;

    void Spawn(int storeId) override;
    void ChangeHandleOrder();
    void CompleteOrder() { CompleteOrderEvent(this); }

private:
    Ref<CasherAnimator> _animator;
};
