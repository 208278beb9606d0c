/*
 * Runs a step through its phases: resting, activating, waiting for its goal, and resting again.
 * Activation applies the step's switches and disables the listed buttons; completion cleans up,
 * applies the closing switches, enables the buttons and then asks the manager for the next step. A
 * goal met during activation is only noted, and acted on once the step has been announced.
 */
#include "tutorial/TutorialBase.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "tutorial/TutorialManager.h"

void TutorialBase::Run(const Action<>& announce) {
    _phase = Phase::Activating;
    ActivateTutorial();
    announce();
    // Puts the step in the waiting phase and looks at the old one in the same move, since
    // CompleteTutorial acts only on a waiting step. The qualified call goes past overrides, so one
    // that has already asked for completion does not run twice.
    if (std::exchange(_phase, Phase::Waiting) == Phase::CompleteOnceActive) TutorialBase::CompleteTutorial();
}

void TutorialBase::Skip() {
    const bool advances = _autoAdvanceToNextStep;
    // Completion would otherwise start the next step while the caller is choosing another. The
    // flag is put back afterwards, so the step advances normally if it is run again.
    DisableAutoAdvanceToNextStep();
    TutorialBase::CompleteTutorial();
    _autoAdvanceToNextStep = advances;
    Object()->SetActive(false);
}

void TutorialBase::ActivateTutorial() {
    // For a step that is activated directly; under Run the phase is already Activating and must
    // stay so.
    if (_phase == Phase::Resting) _phase = Phase::Waiting;
    Object()->SetActive(true);
    TutorialManager& manager = *TutorialManager::Instance();
    if (_activateOpenClosePanel != ActivateStatus::None)
        manager.ActivateOpenClosePanel(_activateOpenClosePanel == ActivateStatus::Activate);
    if (_activateComputer != ActivateStatus::None)
        manager.ActivateComputer(_activateComputer == ActivateStatus::Activate);
    SwitchFurniture(ActivateTiming::Activated);
    SetButtonsInteractable(false);
}

void TutorialBase::CompleteTutorial() {
    if (_phase == Phase::Activating) _phase = Phase::CompleteOnceActive;
    if (_phase != Phase::Waiting) return;
    // Set before the clean-up, so that a completion raised from there finds a resting step and is
    // ignored.
    _phase = Phase::Resting;
    CleanUp();
    SwitchFurniture(ActivateTiming::Compeleted);
    SetButtonsInteractable(true);
    // Comes last, because the next step's switches must land on top of this one's closing
    // switches.
    if (_autoAdvanceToNextStep) NextTutorial();
}

void TutorialBase::NextTutorial() {
    Object()->SetActive(false);
    TutorialManager::Instance()->ActivateNextTutorial();
}

void TutorialBase::ShowProgress(int number, const std::string& progress, bool isTutorial) const {
    // The line break is added only between two texts that both have content: "Cook" and "1/3" give
    // two lines, "Cook" alone gives one.
    const char* separator = _tutorialContext.empty() || progress.empty() ? "" : "\n";
    TutorialManager::ShowMessage(number, _tutorialContext + separator + progress, isTutorial);
}

void TutorialBase::CompleteAsAlreadyDone() {
    Util::SimpleTM::SimpleToastMessage::Show("Already completed!!");
    CompleteTutorial();
}

void TutorialBase::SwitchFurniture(ActivateTiming timing) const {
    for (const ActivateFurnitures& entry : _activateFurnitureTypes) {
        // An entry takes effect at its own timing only. To switch a type on and later off again, a
        // step needs two entries.
        if (entry.ActivateTiming != timing || entry.DoActivate == ActivateStatus::None) continue;
        TutorialManager::Instance()->ActivateFurnitures(entry.DoActivate == ActivateStatus::Activate,
                                                        entry.FurnitureType);
    }
}

void TutorialBase::SetButtonsInteractable(bool interactable) const {
    for (Engine::Button* button : _deactivateButtons)
        if (button) button->SetInteractable(interactable);
}

void TutorialBase::Describe(Fields& fields) {
    BaseBehaviour::Describe(fields);
    fields("_tutorialContext", _tutorialContext);
    fields("_autoAdvanceToNextStep", _autoAdvanceToNextStep);
    fields("_saveStep", _saveStep);
    fields("_activateFurnitureTypes", _activateFurnitureTypes);
    fields("_activateOpenClosePanel", _activateOpenClosePanel);
    fields("_activateComputer", _activateComputer);
    fields("_deactivateButtons", _deactivateButtons);
    fields("_tutorialType", _tutorialType);
}

void ActivateFurnitures::Describe(Fields& fields) {
    fields("DoActivate", DoActivate);
    fields("ActivateTiming", ActivateTiming);
    fields("FurnitureType", FurnitureType);
}

void CompleteTutorial::ActivateTutorial() {
    TutorialBase::ActivateTutorial();
    // Under Run this is only noted, so the step is still announced before it ends and leads on.
    TutorialBase::CompleteTutorial();
}
