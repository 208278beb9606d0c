#pragma once

#include "core/Types.h"

/// Sets the parameters of a cashier's animator graph, which sits on the same object.
class CasherAnimator : public Component {
public:
    void SetHandleOrder();
    void ResetHandleOrder();
    /// Picks how he stands about.
    void SetIdle();
};
