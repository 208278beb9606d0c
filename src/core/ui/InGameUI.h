/*
 * Gives the rest of the game one place from which to reach the HUD's widgets. Describe names the
 * references so that they can be filled, and the getters only hand them out; there are no setters.
 * UIManager finds this component in the scene and passes it on. Since no reference is required, a
 * getter's result has to be checked before it is used directly.
 */
#pragma once

#include "core/Types.h"
#include "engine/ui/Button.h"

namespace Engine {
class Joystick;
}
class ButtonEvents;
class Calculator;
class Events;
class FPSCameraController;
class LeftUpUI;
class LoadingUI;
class ProgressUI;
class TutorialUI;

/// Holds the HUD's widgets for those who use them.
class InGameUI : public Component {
public:
    // These can go straight into UIManager::EnableButton, which accepts a missing button and
    // clears the old click listeners before it adds the new action. Listeners added directly to
    // OnClick are lost at the next such call.
    Engine::Button* JumpButton() const { return _jumpButton; }
    Engine::Button* TakeButton() const { return _takeButton; }
    Engine::Button* PlaceButton() const { return _placeButton; }
    Engine::Button* ThrowButton() const { return _throwButton; }
    Engine::Button* OpenButton() const { return _openButton; }
    Engine::Button* CloseButton() const { return _closeButton; }
    Engine::Button* RotateButton() const { return _rotateButton; }
    Engine::Button* ResetButton() const { return _resetButton; }
    Engine::Button* CookButton() const { return _cookButton; }
    Engine::Button* PackageButton() const { return _packageButton; }
    Engine::Button* LeaveButton() const { return _leaveButton; }
    Engine::Button* EnterButton() const { return _enterButton; }
    Engine::Button* SoldOutButton() const { return _soldOutButton; }
    Engine::Button* SorryButton() const { return _sorryButton; }
    Engine::Button* TakePattyButton() const { return _takePattyButton; }
    Engine::Button* PullButton() const { return _pullButton; }
    Engine::Button* AcceptButton() const { return _acceptButton; }

    // Besides the events for a finger going down and up, this gives access to the button itself
    // through Button().
    ButtonEvents* InteractButtonEvents() const { return _interactButtonEvents; }
    Events* BackgroundPanelEvents() const { return _backgroundPanelEvents; }
    Engine::Joystick* MoveJoyStick() const { return _moveJoyStick; }
    ::FPSCameraController* FPSCameraController() const { return _fPSCameraController; }

    ProgressUI* MovingProgressUI() const { return _movingProgressUI; }
    ::LoadingUI* LoadingUI() const { return _loadingUI; }
    ::LeftUpUI* LeftUpUI() const { return _leftUpUI; }
    ::TutorialUI* TutorialUI() const { return _tutorialUI; }
    ::Calculator* Calculator() const { return _calculator; }

    void Describe(Fields& fields) override;

private:
    Ref<Engine::Button> _jumpButton, _takeButton, _placeButton, _throwButton, _openButton, _closeButton;
    Ref<Engine::Button> _rotateButton, _resetButton, _cookButton, _packageButton, _leaveButton, _enterButton;
    Ref<Engine::Button> _soldOutButton, _sorryButton, _takePattyButton, _pullButton, _acceptButton;
    Ref<ButtonEvents> _interactButtonEvents;
    Ref<Events> _backgroundPanelEvents;
    Ref<Engine::Joystick> _moveJoyStick;
    // The leading :: is needed because inside the class the plain name means the getter, not the
    // type.
    Ref<::FPSCameraController> _fPSCameraController;
    Ref<ProgressUI> _movingProgressUI;
    Ref<::LoadingUI> _loadingUI;
    Ref<::LeftUpUI> _leftUpUI;
    Ref<::TutorialUI> _tutorialUI;
    Ref<::Calculator> _calculator;
};
