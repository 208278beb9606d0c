/*
 * Opens the entrance for whatever enters its trigger and shuts it after a delay once the last has
 * left. _objectsInTrigger tells when that is, and a new arrival stops the waiting close. Apart
 * from that, the store's customer count follows the side on which customers enter and leave the
 * trigger. A confirmed day summary resets the door and the number of objects in it, but not the
 * store's count.
 */
#include "service/doors/DoorController.h"

#include "core/common/MyMath.h"
#include "core/game/Yielders.h"
#include "core/save/UserOptions.h"
#include "core/sound/SoundManager.h"
#include "core/store/Store.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/audio/SoundEmitter.h"
#include "engine/physics/Collider.h"
#include "service/day/SummaryManager.h"

namespace {
constexpr std::string_view PlayerTag = "Player";
constexpr std::string_view CustomerTag = "Customer";
} // namespace

void DoorController::Describe(Fields& fields) {
    fields("_findStore", _findStore);
    fields("_store", _store);
    fields("_doorAnimator", _doorAnimator);
    fields("_audioSource", _audioSource);
    fields("_autoCloseDelay", _autoCloseDelay);
}

void DoorController::OnCreate() {
    if (_findStore) FindStore();
    if (!_audioSource) _audioSource = Get<Engine::SoundEmitter>();
    if (_audioSource) _audioSource->SetClip(SoundManager::Instance()->GetFX(SoundId::Door, 0));
}

void DoorController::OnEnable() {
    SummaryManager::OnConfirmEvent().Add(this, &DoorController::InitDoor);
}

void DoorController::OnDisable() {
    SummaryManager::OnConfirmEvent().Remove(this, &DoorController::InitDoor);
}

void DoorController::FindStore() {
    _store = Object()->GetInParents<Store>();
}

bool DoorController::IsOutside(const Engine::Collider& other, std::string_view tag) const {
    return other.Object()->HasTag(tag) &&
           MyMath::Math::CheckFront(Object()->Forward(), Object()->Position(), other.Object()->Position());
}

void DoorController::OnTriggerEnter(Engine::Collider& other) {
    if (_store && IsOutside(other, PlayerTag)) _store->PlayBGM();
    // Going in counts 1 here and nothing at the inner exit; going out counts nothing on entry and
    // -1 at the outer exit. One who turns back outside adds 1 and takes it off again.
    if (_store && IsOutside(other, CustomerTag)) _store->AddCustomerCount(1);
    _closeRoutine.Stop();
    ++_objectsInTrigger;
    // A door that is still closing does not count as open, so it is opened again.
    if (!IsOpen()) OpenDoor();
}

void DoorController::OnTriggerStay(Engine::Collider& other) {
    if (_store && other.Object()->HasTag(PlayerTag)) _store->PlayBGM();
}

void DoorController::OnTriggerExit(Engine::Collider& other) {
    if (_store && IsOutside(other, CustomerTag)) _store->AddCustomerCount(-1);
    // Whoever stood here when the door was reset leaves without being on the count.
    if (_objectsInTrigger > 0 && --_objectsInTrigger == 0) _closeRoutine = StartRoutine(AutoCloseDoor());
}

Routine DoorController::AutoCloseDoor() {
    co_await Yielders::WaitForSeconds(_autoCloseDelay);
    // InitDoor may have shut the door during the wait, and it does not stop this routine.
    if (IsOpen()) CloseDoor();
}

void DoorController::OpenDoor() {
    // Set before the animator check, so that a door without an animator keeps its state too.
    currentState = DoorState::Opening;
    if (!_doorAnimator) return;
    _doorAnimator->SetTrigger("Open");
    PlaySound();
}

void DoorController::CloseDoor() {
    currentState = DoorState::Closing;
    if (!_doorAnimator) return;
    _doorAnimator->SetTrigger("Close");
    PlaySound();
    StartRoutine(WaitForAnimation(_doorAnimator, "Close", DoorState::Closed));
}

Routine DoorController::WaitForAnimation(Ref<Engine::Animator> animator, std::string stateName, DoorState nextState) {
    const DoorState startedIn = currentState;
    // The animator takes the trigger only later in this frame.
    do {
        co_await Engine::NextFrame();
    } while (animator && animator->CurrentState().IsState(stateName));
    // A door that has been opened again meanwhile must not be taken for closed, or it would never close.
    if (currentState == startedIn) currentState = nextState;
}

void DoorController::InitDoor() {
    _objectsInTrigger = 0;
    // Goes straight to the end state, with no sound and no wait for the animation.
    currentState = DoorState::Closed;
    if (_doorAnimator) _doorAnimator->SetTrigger("Closed");
}

void DoorController::PlaySound() {
    // The option is read on each call, so a change counts from the next sound on.
    if (_audioSource && UserOptions::EnableSFX()) _audioSource->Play();
}
