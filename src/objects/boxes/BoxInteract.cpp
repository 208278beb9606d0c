/*
 * Answers the events of its box: it offers the take button during the focus, marks the box as held
 * or thrown, and tracks the trash can that the box's ray hits. FindTrashCan and InitTrashCan keep
 * the can and the found flag up to date. A throw uses that flag up, starts the flight into the can
 * and leaves a routine to release the box when the time is over.
 */
#include "objects/boxes/BoxInteract.h"

#include "core/common/StringConstant.h"
#include "core/game/Yielders.h"
#include "core/ui/Events.h"
#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "objects/boxes/Box.h"
#include "objects/furniture/TrashCan.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"

using Util::SimpleTM::SimpleToastMessage;

void BoxInteract::OnCreate() {
    _box = Get<Box>();
}

void BoxInteract::OnEnable() {
    _box->OnInteract.Add(this, &BoxInteract::Interact);
    _box->OnEnabled.Add(this, &BoxInteract::Enable);
    _box->OnDisabled.Add(this, &BoxInteract::Disable);
    _box->OnThrow.Add(this, &BoxInteract::Throw);
    _box->OnThrowOut.Add(this, &BoxInteract::ThrowOutOnTrashCan);
    _box->OnThrowOutAnytime.Add(this, &BoxInteract::ThrowOut);
    _box->OnRayHit.Add(this, &BoxInteract::FindTrashCan);
    _box->OnRayMiss.Add(this, &BoxInteract::InitTrashCan);
}

void BoxInteract::OnDisable() {
    // An event that OnEnable subscribes to must also stand in this list, or its handler would stay
    // attached.
    for (Event<>* event : {&_box->OnInteract, &_box->OnEnabled, &_box->OnDisabled, &_box->OnThrow, &_box->OnThrowOut,
                           &_box->OnThrowOutAnytime, &_box->OnRayHit, &_box->OnRayMiss})
        event->RemoveAll(this);

    // The can keeps the focus only if the player's own ray has found it meanwhile.
    if (_trashCan && Player::Current()->PlayerInteract()->CurrentInteractObject() == _trashCan.Get())
        _trashCan = nullptr;
    InitTrashCan();
}

void BoxInteract::Enable() {
    UIManager::EnableButton(true, UIManager::InGameUI()->TakeButton(), {_box, &Box::Interact});
    SimpleToastMessage::Display("Tap to take box.");
}

void BoxInteract::Disable() {
    UIManager::EnableButton(false, UIManager::InGameUI()->TakeButton());
    SimpleToastMessage::Hide();
}

void BoxInteract::Interact() {
    // Held comes first, since SetState fits the buttons only for a held box. The state itself
    // stays the same here and is set again for the sake of the buttons and the save.
    _box->SetIsHeld(true);
    _box->SetState(_box->IsOpen() ? OpenState::Opened : OpenState::Closed);
    _box->SetUseRay(true);
    _box->EnableThrowButton();
    // The fridge that it came from may still be offering to be moved.
    UIManager::InGameUI()->InteractButtonEvents()->Object()->SetActive(false);
}

void BoxInteract::Throw() {
    _box->SetIsHeld(false);
    _box->SetUseRay(false);
    _box->Save();
}

void BoxInteract::FindTrashCan() {
    const SceneObject* target = _box->Hit.object;
    auto* can = _box->IsHeld() && target->HasTag(StringConstant::Tag::TRASH_CAN) ? target->Get<TrashCan>() : nullptr;
    // Another can, or none, makes the old one lose its focus first. Hitting the same can again
    // keeps it.
    if (can != _trashCan) InitTrashCan();
    if (!can) return;
    _trashCan = can;
    can->Enable();
    _foundTrashCan = true;
}

void BoxInteract::InitTrashCan() {
    // The member is cleared before Disable runs, so a call back into this method would find no
    // can.
    if (TrashCan* can = std::exchange(_trashCan, nullptr)) can->Disable();
    _foundTrashCan = false;
}

void BoxInteract::ThrowOutOnTrashCan() {
    // The flag is used up, so another throw needs a new ray hit. OnThrowOutAnytime goes to
    // ThrowOut without asking for it.
    if (std::exchange(_foundTrashCan, false)) ThrowOut();
}

void BoxInteract::ThrowOut() {
    if (!_trashCan || IsRecycling()) return;
    SimpleToastMessage::Show("Item Recycled!!");
    SimpleToastMessage::HideItemView();

    // Aims at 70 percent of the can's height above its position.
    const Vec3 target = _trashCan->Object()->Position() + Engine::Axis::Up * (_trashCan->ObjectHeight() * 0.7f);
    // A throwing duration of 0.5 gives 0.4 seconds. The shrinking waits 0.1 and lasts 0.3, so it
    // ends just as the box is released. The duration must be above 0.125 to leave time for
    // shrinking.
    const float untilGone = 0.8f * _box->ThrowingDuration();
    // Must come before the flight, because it kills the tweens of the box and restores its scale.
    _box->ResetBox();
    _box->DeleteBox();
    _box->MoveBezierWithScale(target, 0.7f, untilGone - 0.1f, 0.1f);
    Player::Current()->PlayerInteract()->GrabObject(_box, false);
    _recycling = StartRoutine(ReleaseAfter(untilGone));
}

Routine BoxInteract::ReleaseAfter(float seconds) {
    co_await Yielders::WaitForSeconds(seconds);
    BoxRelease();
}

void BoxInteract::BoxRelease() {
    _box->Release();
}
