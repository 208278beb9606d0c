#pragma once

#include "tutorial/GuideArrow.h"
#include "tutorial/TutorialBase.h"

class CookingFood;
class CookingStand;

/// At the cooking stand: leaves its middle place tappable, and waits for an ingredient to land there.
class CookingPlaceTutorial : public TutorialBase {
public:
    void ActivateTutorial() override;

private:
    void CleanUp() override;
    void SwitchPlaces(bool isEnable, int except) const;

    Ref<CookingStand> _cookingStand;
    Ref<CookingFood> _targetObject;
    int _targetIndex = 0;
    GuideArrow _arrow;
};
