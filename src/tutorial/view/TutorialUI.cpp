/*
 * Shows the numbered message of a step and keeps its box in the right place. TutorialUI passes the
 * texts on to TutorialMessage, which fills its labels, pops when the title changes and, in its
 * late update, moves under the parent that suits the computer's state. TutorialUI's own late
 * update hides the canvas while the settings window is active.
 */
#include "tutorial/view/TutorialUI.h"

#include "core/common/Logger.h"
#include "engine/assets/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiGroup.h"
#include "shop/computer/ComputerManager.h"

void TutorialMessage::SetTutorialMessage(int number, const std::string& context, bool isTutorial) {
    _canvasGroup->SetAlpha(number < 0 ? 0 : 1);
    const std::string title = (isTutorial ? "Tutorial #" : "Objective #") + std::to_string(number);
    // This has to be compared before the label is overwritten. A new number or kind of title pops,
    // while a changed count within the same step only replaces the context.
    if (title != _titleNumber->Text()) Pop();
    _titleNumber->SetText(title);
    _context->SetText(context);
}

// The player's eyes are on the middle of the screen, so a new message has to move to be noticed.
void TutorialMessage::Pop() {
    // A pop that is still running is stopped first, so that two tweens do not drive the scale at
    // once.
    Engine::Tweens::Kill(Object());
    Object()->SetLocalScale(Vec3(_popScale));
    Engine::Tweens::Scale(Object(), Vec3(1), _popDuration).SetEase(Engine::Ease::OutBack);
}

void TutorialMessage::LateUpdate() {
    SceneObject* place = Game::Computer::ComputerManager::IsClickable() ? _placeOverComputer : _place;
    if (place && place != Object()->Parent()) Object()->SetParent(place, false);
}

void TutorialMessage::Describe(Fields& fields) {
    fields("_popScale", _popScale);
    fields("_popDuration", _popDuration);
    fields("_place", _place);
    fields("_placeOverComputer", _placeOverComputer);
    fields.Required("_canvasGroup", _canvasGroup);
    fields.Required("_titleNumber", _titleNumber);
    fields.Required("_context", _context);
}

void TutorialUI::SetCanvasSortingOrder(int order) {
    if (!_tutorialCanvas) _tutorialCanvas = Get<Engine::Canvas>();
    if (_tutorialCanvas) _tutorialCanvas->SetSortingOrder(order);
}

void TutorialUI::SetTutorialMessage(int number, const std::string& context, bool isTutorial) {
    if (!_tutorialMessage) return Logger::LogWarning("The tutorial has no message box");
    _tutorialMessage->SetTutorialMessage(number, context, isTutorial);
}

void TutorialUI::SetTitleToObjective() {
    if (_tutorialTitle) _tutorialTitle->SetText("Objective");
}

void TutorialUI::LateUpdate() {
    if (!_settingsWindow) return;
    if (!_canvasGroup) _canvasGroup = Get<Engine::UiGroup>();
    // Hiding works through the alpha: the object stays active, so this update keeps running and
    // can show the canvas again.
    if (_canvasGroup) _canvasGroup->SetAlpha(_settingsWindow->IsActive() ? 0 : 1);
}

void TutorialUI::Describe(Fields& fields) {
    fields("_settingsWindow", _settingsWindow);
    fields("_tutorialTitle", _tutorialTitle);
    fields("_tutorialMessage", _tutorialMessage);
}
