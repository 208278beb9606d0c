/*
 * Glides the player to a station's pose and back, and keeps one shared record of who has him.
 * Furniture events lead to RequestEnter or Leave; both ways go through SetEnterState, which
 * refuses what does not fit the record, and PlacePlayer then starts the Glide. The record knows
 * three states: no station, a station entered, and a station left whose step back still runs. The
 * end of the glide offers the leave button or frees the record.
 */
#include "objects/furniture/EnterableInteract.h"

#include "core/store/Store.h"
#include "core/ui/UIManager.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/assets/Fields.h"
#include "engine/base/Static.h"
#include "engine/scene/Time.h"
#include "objects/furniture/Furniture.h"
#include "player/Player.h"
#include "player/body/PlayerMove.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"

namespace {

constexpr float LEAVE_PITCH = -10;

/// There is one player, and so one docking at a time.
struct Docking {
    /// Until the step back has ended.
    Ref<EnterableInteract> station;
    bool isEntered = false;
    RoutineHandle _placeRoutine;
};

Docking& TheDocking() {
    return Engine::Static<Docking>();
}

} // namespace

EnterableInteract* EnterableInteract::Current() {
    return TheDocking().isEntered ? TheDocking().station.Get() : nullptr;
}

bool EnterableInteract::IsDockedElsewhere() const {
    return TheDocking().station && TheDocking().station != this;
}

void EnterableInteract::Describe(Fields& fields) {
    fields("_enterPosition", _enterPosition);
    fields("_enterEulerAngles", _enterEulerAngles);
    fields("_leaveDistance", _leaveDistance);
}

void EnterableInteract::OnCreate() {
    _furniture = Get<::Furniture>();
    _player = ::Player::Current();
    _localRotation = Engine::FromEuler(_enterEulerAngles);
}

void EnterableInteract::OnEnable() {
    _furniture->OnEnabled.Add(this, &EnterableInteract::Enable);
    _furniture->OnDisabled.Add(this, &EnterableInteract::Disable);
    _furniture->OnEnter.Add(this, &EnterableInteract::RequestEnter);
    _furniture->OnLeave.Add(this, &EnterableInteract::Leave);
}

void EnterableInteract::OnDisable() {
    if (TheDocking().station == this) {
        // A station that vanishes cannot glide the player back, and must not keep him.
        if (IsEntered()) Leave();
        // Leave has to come before this, as SetEnterState refuses to leave once the record is
        // empty. What the end of the step back would do is done here at once.
        TheDocking() = {};
        _player->SetFPSBodyLocalPosition(Vec3(0));
        _player->SetCurrentEnteredFurniture(nullptr);
    }
    _furniture->OnEnabled.Remove(this, &EnterableInteract::Enable);
    _furniture->OnDisabled.Remove(this, &EnterableInteract::Disable);
    _furniture->OnEnter.Remove(this, &EnterableInteract::RequestEnter);
    _furniture->OnLeave.Remove(this, &EnterableInteract::Leave);
}

void EnterableInteract::Disable() {
    UIManager::EnableButton(false, UIManager::InGameUI()->EnterButton());
}

bool EnterableInteract::AreHandsFree() const {
    return _player->PlayerHandContainer()->IsEmpty() && _player->PlayerInteract()->IsInteracting();
}

void EnterableInteract::RequestEnter() {
    // SetEnterState lets the station that has the player enter again, so the repeat is stopped
    // here.
    if (!IsDockedElsewhere() && !IsEntered()) Enter();
}

void EnterableInteract::Enter() {
    if (!AreHandsFree()) return Util::SimpleTM::SimpleToastMessage::Show("Please put the item down first!!");
    if (Store* store = _furniture->CurrentStore()) store->PlayBGM();
    SetEnterState(true, true, {_furniture, &::Furniture::Leave});
}

void EnterableInteract::Leave() {
    SetEnterState(false, true, {_furniture, &::Furniture::Enter});
    UIManager::EnableButton(false, UIManager::InGameUI()->EnterButton());
}

void EnterableInteract::SetEnterState(bool isEnter, bool isEnableLeaveButton, const Action<>& leaveAction) {
    // Entering is allowed during this station's own step back, which turns it round, but not
    // during another's.
    if (isEnter ? IsDockedElsewhere() : !IsEntered()) return;
    PlacePlayer(isEnter, isEnableLeaveButton, leaveAction);
    // These change as the glide starts, in either direction, not when it ends.
    _player->PlayerInteract()->SetInteractGeneralObjects(!isEnter);
    _player->PlayerMove()->SetMoveState(!isEnter);
    _player->PlayerMove()->SetRotateState(!isEnter);
}

void EnterableInteract::PlacePlayer(bool isEnter, bool isEnableLeaveButton, const Action<>& leaveAction) {
    Docking& docking = TheDocking();
    // Two glides would both move the player. The stopped one does not get to its onDone, so
    // leaving on the way in cannot bring up the leave button afterwards.
    docking._placeRoutine.Stop();
    // Set on leaving too, which holds off other stations until the step back ends.
    docking.station = this;
    docking.isEntered = isEnter;

    Action<> onDone;
    if (isEnter) {
        _hasLeaveButton = isEnableLeaveButton;
        // Copies, because the routine runs on after the references have ended.
        onDone = [=, this] { Arrive(isEnableLeaveButton, leaveAction); };
    } else {
        UIManager::EnableButton(false, UIManager::InGameUI()->LeaveButton());
        onDone = [this] {
            TheDocking().station = nullptr;
            _player->SetCurrentEnteredFurniture(nullptr);
        };
    }
    docking._placeRoutine = StartRoutine(Glide(isEnter, std::move(onDone)));
}

void EnterableInteract::Arrive(bool isEnableLeaveButton, Action<> leaveAction) {
    if (isEnableLeaveButton)
        UIManager::EnableButton(true, UIManager::InGameUI()->LeaveButton(), std::move(leaveAction));
    _player->SetCurrentEnteredFurniture(_furniture);
    OnReached();
}

Vec3 EnterableInteract::EnterPoint() const {
    return Object()->Position() + Object()->Rotation() * Engine::Flat(_enterPosition);
}

Routine EnterableInteract::Glide(bool isEnter, Action<> onDone) {
    SceneObject* body = _player->Object();
    SceneObject* pivot = _player->FpsBodyAnchor();
    // The start is read once, so a glide begun halfway through another goes on from there without
    // a jump.
    const Vec3 fromPosition = body->Position();
    const Quat fromRotation = pivot->Rotation();
    const Vec3 fromLift = _player->FPSBodyOffset();

    const Vec3 stepBack = isEnter ? Vec3(0) : Engine::Flat(pivot->Forward()) * -_leaveDistance;
    const Quat facing = isEnter ? _localRotation : _localRotation * Engine::FromEuler({LEAVE_PITCH, 0, 0});
    const Vec3 lift(0, isEnter ? _enterPosition.y : 0, 0);
    const auto moveTo = [&](float t) {
        // The station's pose is read afresh for each step, so the glide still ends right if the
        // station moves.
        pivot->SetRotation(Engine::Slerp(fromRotation, Object()->Rotation() * facing, t));
        body->SetPosition(Engine::Lerp(fromPosition, EnterPoint() + stepBack, t));
        _player->SetFPSBodyLocalPosition(Engine::Lerp(fromLift, lift, t));
    };

    const float duration = _player->PlayerInteract()->EnterDuration();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::Delta();
        moveTo(elapsed / duration);
        co_await Engine::NextFrame();
    }
    // With a duration of 0.5 and frames of 0.2, t runs 0.4, 0.8, 1.2; this sets the exact end. A
    // duration of 0 skips the loop, and its division, and jumps here.
    moveTo(1);
    onDone();
}
