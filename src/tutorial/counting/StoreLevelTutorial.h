#pragma once

#include "tutorial/TutorialBase.h"

/// Waits for a store level, as the HUD shows it.
class StoreLevelTutorial : public TutorialBase {
public:
    void CheckLevel();
    void UpdateTutorialMessage() const;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void CleanUp() override;
    bool IsReached() const { return _currentLevel + 1 >= _requiredLevel; }

    int _requiredLevel = 0;
    /// From 0, as the player's record has it.
    int _currentLevel = 0;
    int _currentIndex = 0;
};
