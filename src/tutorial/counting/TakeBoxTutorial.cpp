#include "tutorial/counting/TakeBoxTutorial.h"

#include "objects/boxes/Box.h"
#include "tutorial/StepTargets.h"
#include "tutorial/TutorialManager.h"

void TakeBoxTutorial::OnEnable() {
    CountingTutorial::OnEnable();
    // A box that came back with the saved game has no arrow of its own.
    if (Box* box = StepTargets::FirstBox(_boxType); box && !box->IsHeld()) _targetObject.PointAt(box);
    TutorialManager::Instance()->SetNavArrowForBox(true);
}

void TakeBoxTutorial::CleanUp() {
    _targetObject.Clear();
    CountingTutorial::CleanUp();
    TutorialManager::Instance()->SetNavArrowForBox(false);
}

void TakeBoxTutorial::Describe(Fields& fields) {
    CountingTutorial::Describe(fields);
    fields("_boxType", _boxType);
}
