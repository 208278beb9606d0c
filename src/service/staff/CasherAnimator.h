#pragma once

#include "core/Types.h"

/// Sets the parameters of a cashier's animator graph, which sits on the same object. The graph starts in Idle, goes to
/// HandleOrder on that trigger, and returns by itself once he has completed the order.
class CasherAnimator : public Component {
public:
    void SetHandleOrder();
    void ResetHandleOrder();
    /// Picks how he stands about.
    void SetIdle();
};
