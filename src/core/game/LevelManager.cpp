/*
 * Compares an experience total with a tunable threshold; a total equal to the threshold already
 * earns the level.
 */
#include "core/game/LevelManager.h"

#include "engine/assets/Fields.h"

void LevelManager::Describe(Fields& fields) {
    fields("_levelUpExp", _levelUpExp);
    fields("_customerForAddExp", _customerForAddExp);
}

void LevelManager::LevelUp(int totalExp, const Action<bool>& isLevelUp) const {
    isLevelUp(_levelUpExp <= static_cast<float>(totalExp));
}
