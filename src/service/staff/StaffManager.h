#pragma once

#include "core/game/Singleton.h"

class Casher;

/// Puts staff to work in the store. The shipped scene has none.
class StaffManager : public Singleton<StaffManager> {
public:
    /// Gives him the first counter that nobody serves.
    void AddCasher(Casher* casher);
};
