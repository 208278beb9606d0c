/*
 * Adds up the time in which the input stays above a small threshold, and completes when it reaches
 * the step's limit. A frame without input starts the count again. The subclasses supply only the
 * amount, one from walking and one from turning the camera.
 */
#include "tutorial/actions/HeldInputTutorial.h"

#include "core/ui/UIManager.h"
#include "engine/assets/Fields.h"
#include "engine/scene/Time.h"
#include "player/Player.h"
#include "player/body/PlayerMove.h"
#include "player/camera/FPSCameraController.h"

namespace {

constexpr float SMALLEST_INPUT = 0.001f;

} // namespace

void HeldInputTutorial::ActivateTutorial() {
    TutorialBase::ActivateTutorial();
    _timer = 0;
    if (_tutorialUI) _tutorialUI->SetActive(true);
}

void HeldInputTutorial::LateUpdateHandler() {
    const bool isHeld = InputAmount() > SMALLEST_INPUT;
    // Pauses are not bridged: with a limit of 5, holding for 4 seconds, letting go for a frame and
    // holding for 2 more leaves the timer at 2.
    _timer = isHeld ? _timer + Engine::Time::Delta() : 0;
    // The check for held input matters when the limit is 0, as for looking round: 0 >= 0 would
    // otherwise complete the step before any input.
    if (isHeld && _timer >= _detectingTime) CompleteTutorial();
}

void HeldInputTutorial::CleanUp() {
    if (_tutorialUI) _tutorialUI->SetActive(false);
}

void HeldInputTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_tutorialUI", _tutorialUI);
    fields("_detectingTime", _detectingTime);
}

void MoveTutorial::Init() {
    // The base call switches the late update on; without it the timer would not run.
    HeldInputTutorial::Init();
    _playerMove = Player::Current()->PlayerMove();
}

float MoveTutorial::InputAmount() const {
    return _playerMove->InputAmount();
}

void LookAroundTutorial::Init() {
    HeldInputTutorial::Init();
    _fPSCameraController = UIManager::InGameUI()->FPSCameraController();
}

float LookAroundTutorial::InputAmount() const {
    return _fPSCameraController->RotationAmount();
}
