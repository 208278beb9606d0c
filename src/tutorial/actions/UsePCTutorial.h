#pragma once

#include "tutorial/GuideArrow.h"
#include "tutorial/TutorialBase.h"

/// Points at the computer until the player sits down at it, by a tap or by the HUD's button.
class UsePCTutorial : public TutorialBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void CleanUp() override;

    bool _isTutorial = true;
    GuideArrow _targetPC;
};
