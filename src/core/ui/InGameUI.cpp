/*
 * Ties each HUD widget reference to a field name. The names match the getters in the header, not
 * the private members, unlike the underscored names in the other HUD classes, so renaming a member
 * here leaves the field name as it is. No widget is marked as required.
 */
#include "core/ui/InGameUI.h"

#include "core/ui/Events.h"
#include "core/ui/hud/LeftUpUI.h"
#include "core/ui/hud/LoadingUI.h"
#include "core/ui/hud/ProgressUI.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Joystick.h"
#include "player/camera/FPSCameraController.h"
#include "service/checkout/Calculator.h"
#include "tutorial/view/TutorialUI.h"

void InGameUI::Describe(Fields& fields) {
    fields("JumpButton", _jumpButton);
    fields("TakeButton", _takeButton);
    fields("PlaceButton", _placeButton);
    fields("ThrowButton", _throwButton);
    fields("OpenButton", _openButton);
    fields("CloseButton", _closeButton);
    fields("RotateButton", _rotateButton);
    fields("ResetButton", _resetButton);
    fields("CookButton", _cookButton);
    fields("PackageButton", _packageButton);
    fields("LeaveButton", _leaveButton);
    fields("EnterButton", _enterButton);
    fields("SoldOutButton", _soldOutButton);
    fields("SorryButton", _sorryButton);
    fields("TakePattyButton", _takePattyButton);
    fields("PullButton", _pullButton);
    fields("AcceptButton", _acceptButton);
    // These two are event relays, not plain buttons, so their users can react to a finger going
    // down and up.
    fields("InteractButtonEvents", _interactButtonEvents);
    fields("BackgroundPanelEvents", _backgroundPanelEvents);
    fields("MoveJoyStick", _moveJoyStick);
    fields("FPSCameraController", _fPSCameraController);
    fields("MovingProgressUI", _movingProgressUI);
    fields("LoadingUI", _loadingUI);
    fields("TutorialUI", _tutorialUI);
    fields("LeftUpUI", _leftUpUI);
    fields("Calculator", _calculator);
}
