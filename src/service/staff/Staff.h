#pragma once

#include "core/Types.h"

/// Someone who works in a store. The game hires none: the player does everything.
class Staff : public Component {
public:
    Event<Staff*> SpawnEvent;

    virtual void Spawn(int storeId) = 0;
};
