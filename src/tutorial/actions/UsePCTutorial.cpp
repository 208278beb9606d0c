/*
 * Points a guide arrow at the store's computer desk and finishes the step when the desk's docking
 * event fires. The arrow's target is also the record of which desk to unsubscribe from, so
 * clean-up has to read it before clearing it.
 */
#include "tutorial/actions/UsePCTutorial.h"

#include "core/store/Store.h"
#include "core/store/StoreManager.h"
#include "engine/assets/Fields.h"
#include "shop/desk/PCDesk.h"
#include "tutorial/StepTargets.h"
#include "tutorial/TutorialManager.h"

void UsePCTutorial::OnEnable() {
    TutorialBase::OnEnable();
    PCDesk* desk = StoreManager::Instance()->Store()->PCDesk();
    _targetPC.PointAt(desk);
    if (Event<>* docking = StepTargets::DockingOf(desk)) docking->Add(this, &UsePCTutorial::CompleteTutorial);
    ShowProgress(TutorialManager::Instance()->GetCurrentIndex(), "", _isTutorial);
}

void UsePCTutorial::CleanUp() {
    if (Event<>* docking = StepTargets::DockingOf(_targetPC.Target())) docking->RemoveAll(this);
    _targetPC.Clear();
}

void UsePCTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_isTutorial", _isTutorial);
}
