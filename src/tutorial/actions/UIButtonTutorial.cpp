/*
 * Completes after a number of button clicks or game events. Activation resets the counts and
 * subscribes to the events that the settings ask for: a customer called at the pickup desk,
 * docking at a piece of furniture, or a box taken in hand. The events call CompleteTutorial
 * directly, while button clicks are polled in the late update. The cleanup removes the
 * subscriptions again.
 */
#include "tutorial/actions/UIButtonTutorial.h"

#include "core/ui/UIManager.h"
#include "engine/assets/Fields.h"
#include "objects/boxes/Box.h"
#include "service/dining/PickupDesk.h"
#include "service/orders/OrderManagerController.h"
#include "tutorial/StepTargets.h"
#include "tutorial/actions/CustomButton.h"

void UIButtonTutorial::Init() {
    isLateUpdate = true;
    if (_targetButtonRect) _targetButton = &StepTargets::Ensure<CustomButton>(*_targetButtonRect);
}

void UIButtonTutorial::ActivateTutorial() {
    TutorialBase::ActivateTutorial();
    count = 0;
    // Clicks made before the step began must not count towards it.
    if (_targetButton) _targetButton->InitCount();

    const Action<> complete{this, &UIButtonTutorial::CompleteTutorial};
    if (_callEnableOrder)
        _pickupDesk = dynamic_cast<PickupDesk*>(StepTargets::FirstFurniture(FurnitureType::PickupDesk));
    if (_pickupDesk) _pickupDesk->OnCallCustomer.Add(complete);
    // Docking takes precedence: with both flags set, the box is not watched. The pickup desk above
    // is independent of this choice.
    if (_isEnter) {
        _furniture = StepTargets::FirstFurniture(_targetFurnitureType);
        if (Event<>* docking = StepTargets::DockingOf(_furniture)) docking->Add(complete);
    } else if (_isIngredientBoxTake) {
        _box = StepTargets::FirstBox(_boxType);
        if (_box) _box->OnMoveToPlayerHand.Add(complete);
    }
}

void UIButtonTutorial::LateUpdateHandler() {
    // With _callEnableOrder set, clicks on the button alone do not count; the desk's event has to
    // come.
    if (_targetButton && !_callEnableOrder && _targetButton->ClickCount() >= _targetPressCount) CompleteTutorial();
}

void UIButtonTutorial::CompleteTutorial() {
    // All the subscribed events share this count. With a target of 2, one docking and one called
    // customer are enough when both are watched.
    if (IsInProgress() && ++count >= _targetPressCount) TutorialBase::CompleteTutorial();
}

OrderView* UIButtonTutorial::FindOrderView() {
    return OrderManagerController::Instance()->GetEnabledOrderView();
}

void UIButtonTutorial::CleanUp() {
    UIManager::Hide();
    // Each pointer is cleared as its listener is removed, so a repeated cleanup finds nothing left
    // to undo, and the next activation does not subscribe to an old desk.
    if (PickupDesk* desk = std::exchange(_pickupDesk, nullptr)) desk->OnCallCustomer.RemoveAll(this);
    if (Event<>* docking = StepTargets::DockingOf(std::exchange(_furniture, nullptr))) docking->RemoveAll(this);
    if (Box* box = std::exchange(_box, nullptr)) box->OnMoveToPlayerHand.RemoveAll(this);
}

void UIButtonTutorial::Describe(Fields& fields) {
    TutorialBase::Describe(fields);
    fields("_targetPressCount", _targetPressCount);
    fields("_targetButtonRect", _targetButtonRect);
    fields("_callEnableOrder", _callEnableOrder);
    fields("_isEnter", _isEnter);
    fields("_targetFurnitureType", _targetFurnitureType);
    fields("_isIngredientBoxTake", _isIngredientBoxTake);
    fields("_boxType", _boxType);
}
