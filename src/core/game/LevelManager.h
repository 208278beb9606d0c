#pragma once

#include "core/game/Singleton.h"

/// How fast the store's level rises.
class LevelManager : public Singleton<LevelManager> {
public:
    /// The experience total at which the level rises.
    float LevelUpExp() const { return _levelUpExp; }
    /// Experience for each customer served.
    int AddExpAmount() const { return _customerForAddExp; }

    /// Tells the callback whether that total earns a level.
    void LevelUp(int totalExp, const Action<bool>& isLevelUp) const;

    void Describe(Fields& fields) override;

private:
    float _levelUpExp = 100;
    int _customerForAddExp = 10;
};
