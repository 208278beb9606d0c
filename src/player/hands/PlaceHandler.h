#pragma once

#include "core/Types.h"

/// Base of whatever drives the place button.
class PlaceHandler : public Component {
public:
    virtual void Enable() = 0;
    virtual void Disable() = 0;
    virtual void Place() = 0;
};
