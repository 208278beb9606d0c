#pragma once

#include <string>

#include "core/common/Enums.h"
#include "core/game/BaseBehaviour.h"

namespace Engine {
class Button;
}

ENGINE_ENUM(ActivateStatus, None, Activate, Deactivate);
ENGINE_ENUM(ActivateTiming, Activated, Compeleted);
/// The sequencer writes a Default step's message; a Counting step writes its own.
ENGINE_ENUM(TutorialType, Default, Counting);

/// A type of furniture that a step switches on or off.
struct ActivateFurnitures {
    ActivateStatus DoActivate = ActivateStatus::None;
    ::ActivateTiming ActivateTiming = ::ActivateTiming::Activated;
    Common::Enums::FurnitureType FurnitureType = Common::Enums::FurnitureType::None;

    void Describe(Fields& fields);
};

/// One step of the tutorial, or one quest. Its object is inactive until the sequencer reaches it; it then watches
/// the game and completes itself, once.
class TutorialBase : public BaseBehaviour {
public:
    const std::string& TutorialContext() const { return _tutorialContext; }
    TutorialType Type() const { return _tutorialType; }
    bool SaveStep() const { return _saveStep; }
    /// Activated, and neither completed nor stopped.
    bool IsInProgress() const { return _phase != Phase::Resting; }

    /// Activates the step and then calls `announce`. A step whose goal is met already completes only after both, so
    /// that nothing of it lands on top of its successor.
    void Run(const Action<>& announce);
    /// Completes it whatever its goal, without advancing, and deactivates it.
    void Skip();

    virtual void ActivateTutorial();
    virtual void CompleteTutorial();
    void NextTutorial();
    void DisableAutoAdvanceToNextStep() { _autoAdvanceToNextStep = false; }

    void Init() override {}
    void Describe(Fields& fields) override;

protected:
    /// Undoes the step's set-up. It runs before the next step is activated, whose set-up is therefore safe.
    virtual void CleanUp() {}
    /// Writes the message box, with the step's context above the progress.
    void ShowProgress(int number, const std::string& progress, bool isTutorial) const;
    void CompleteAsAlreadyDone();

private:
    enum class Phase { Resting, Activating, CompleteOnceActive, Waiting };

    void SwitchFurniture(ActivateTiming timing) const;
    void SetButtonsInteractable(bool interactable) const;

    std::string _tutorialContext;
    bool _autoAdvanceToNextStep = true;
    bool _saveStep = true;
    std::vector<ActivateFurnitures> _activateFurnitureTypes;
    ActivateStatus _activateOpenClosePanel = ActivateStatus::None;
    ActivateStatus _activateComputer = ActivateStatus::None;
    std::vector<Ref<Engine::Button>> _deactivateButtons;
    TutorialType _tutorialType = TutorialType::Default;

    Phase _phase = Phase::Resting;
};

/// A step that only applies its switches.
class CompleteTutorial : public TutorialBase {
public:
    void ActivateTutorial() override;
};
