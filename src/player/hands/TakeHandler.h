#pragma once

#include "core/Types.h"

/// Base of whatever drives the take button.
class TakeHandler : public Component {
public:
    virtual void Disable() = 0;
    virtual void Enable() = 0;
    virtual void Take() = 0;
};
