/*
 * Switches the shop between open and closed, and shows the state by a turning panel, its mesh and
 * a pair of objects of which one is active. A tap and closing time both end in OpenShop or
 * CloseShop. These switch the sign first and raise OnOpen or OnClose last, so listeners find
 * IsOpen already up to date.
 */
#include "service/day/StoreOpenCloseHandler.h"

#include "core/sound/SoundManager.h"
#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/render/WorldModel.h"
#include "engine/render/model/Models.h"
#include "engine/scene/Time.h"
#include "service/day/TimeFlowManager.h"
#include "tutorial/TutorialManager.h"

using Util::SimpleTM::SimpleToastMessage;

namespace {

void HideOpenButton() {
    UIManager::EnableButton(false, UIManager::InGameUI()->OpenButton());
}

} // namespace

void StoreOpenCloseHandler::Describe(Fields& fields) {
    InteractableObject::Describe(fields);
    fields("_duration", _duration);
    fields.Required("_panelFilter", _panelFilter);
    if (const auto model = fields.Take("_openMesh")) _openMesh = &Engine::Models::Load(*model, {});
    if (const auto model = fields.Take("_closeMesh")) _closeMesh = &Engine::Models::Load(*model, {});
    fields.Required("_openObject", _openObject);
    fields.Required("_closeObject", _closeObject);
    fields("_defaultDegree", _defaultDegree);
}

void StoreOpenCloseHandler::Enable() {
    SetOutline(true);
    HideOpenButton();
    DisplayTapMessage();
}

void StoreOpenCloseHandler::Disable() {
    SetOutline(false);
    HideOpenButton();
    SimpleToastMessage::Hide();
}

void StoreOpenCloseHandler::DisplayTapMessage() const {
    SimpleToastMessage::Display(_isOpen ? "Tap to Close." : "Tap to Open.");
}

void StoreOpenCloseHandler::ToggleShopStatus() {
    if (TimeFlowManager::Instance()->CheckClosingTime()) return;
    _isOpen = !_isOpen;
    _isOpen ? OpenShop() : CloseShop();
    DisplayTapMessage();
}

// Goes round ToggleShopStatus, which refuses once closing time has come. OnClose is raised even if
// the shop was closed already.
void StoreOpenCloseHandler::OnCloseTime() {
    _isOpen = false;
    CloseShop();
}

void StoreOpenCloseHandler::OpenShop() {
    OpenPanel(true);
    if (!TutorialManager::Instance()->IsProcessingTutorial()) TimeFlowManager::Instance()->SetTimePause(false);
    SoundManager::Instance()->PlayFX(SoundId::Store_Open);
    OnOpen();
}

void StoreOpenCloseHandler::CloseShop() {
    OpenPanel(false);
    OnClose();
}

void StoreOpenCloseHandler::OpenPanel(bool isOpen) {
    RotatePanel(isOpen);
    _openObject->SetActive(isOpen);
    _closeObject->SetActive(!isOpen);
}

// An inactive sign skips both the mesh and the turn, though OpenPanel still switches the two
// objects.
void StoreOpenCloseHandler::RotatePanel(bool isOpening) {
    if (!Object()->IsActive()) return;
    _panelFilter->SetMesh(isOpening ? _openMesh : _closeMesh);
    // Two flips running together would both write the rotation each frame.
    _flip.Stop();
    _flip = StartRoutine(Rotate(isOpening));
}

// Starting from the current rotation lets an interrupted flip turn back from where it is. With a
// default of 90 degrees, open lies at -90 and closed at 90.
Routine StoreOpenCloseHandler::Rotate(bool isOpening) {
    const Quat from = Object()->LocalRotation();
    const Quat to = Engine::FromEuler({0, isOpening ? _defaultDegree - 180 : _defaultDegree, 0});
    for (float elapsed = 0; elapsed < _duration; elapsed += Engine::Time::Delta()) {
        Object()->SetLocalRotation(Engine::Slerp(from, to, elapsed / _duration));
        co_await Engine::NextFrame();
    }
    // The loop ends before the fraction reaches 1, so the exact angle is set here. A duration of
    // zero comes straight to this line.
    Object()->SetLocalRotation(to);
}
