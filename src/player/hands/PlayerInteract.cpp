/*
 * Casts the view ray on a timer and turns the result into focus changes and events for the hand
 * handlers. UpdateHandler waits for the interval, PerformRaycast takes the ray, and
 * CheckInteractableObject compares what it found with the previous focus. A hit raises OnRayHit
 * even when the focus stays the same, but OnEnabled only when the found object differs from the
 * previous one, so listeners choose how often they refresh.
 */
#include "player/hands/PlayerInteract.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "player/camera/FPSCamera.h"
#include "player/interaction/IInteractable.h"

void PlayerInteract::Describe(Fields& fields) {
    BaseBehaviour::Describe(fields);
    fields("_checkInterval", _checkInterval);
    fields("_layerMask", _layerMask);
    fields("_enterDuration", _enterDuration);
}

void PlayerInteract::Init() {
    isUpdate = true;
    _playerData = Get<Player>()->PlayerData();
    _fpsCamera = FPSCamera::Instance();
}

void PlayerInteract::OnStart() {
    _nextCheckTime = Engine::Time::Now();
}

void PlayerInteract::UpdateHandler() {
    if (!_isInteracting || Engine::Time::Now() < _nextCheckTime) return;
    // Counted from now, so a slow frame delays the next test instead of causing several in a row.
    _nextCheckTime = Engine::Time::Now() + _checkInterval;
    PerformRaycast();
}

void PlayerInteract::PerformRaycast() {
    _ray = _fpsCamera->ViewRay();
    CheckInteractableObject();
}

void PlayerInteract::GrabObject(InteractableObject* /*object*/, bool isGrab) {
    DisableInteract(isGrab);
}

void PlayerInteract::DisableInteract(bool disabled) {
    _isInteracting = !disabled;
    _isFocusStale = true;
}

void PlayerInteract::SetInteractGeneralObjects(bool isInteract) {
    _isInteractGeneralObject = isInteract;
    if (isInteract) return;
    DropPreviousFocus();
    // The focus's buttons go now: left until the next ray, they could put a box into the docked player's hands.
    OnDisabled();
}

void PlayerInteract::DropPreviousFocus() {
    if (IInteractable* previous = std::exchange(_prevInteractingObject, nullptr)) previous->Disable();
}

void PlayerInteract::CheckInteractableObject() {
    if (!_isInteractGeneralObject) {
        // Raised before the focus is cleared: the place and take handlers read
        // CurrentInteractObject() and leave their buttons as they are when it is null.
        OnDisabled();
        _currentInteractingObject = _prevInteractingObject = nullptr;
        return;
    }

    const auto hit = Engine::Physics::Raycast(_ray, _playerData->InteractDistance(), _layerMask);
    IInteractable* found = hit ? hit->object->Get<IInteractable>() : nullptr;
    // The buttons of the last focus go when the view moves on to a wall, as they do when it meets nothing.
    if (!hit || (!found && _currentInteractingObject)) OnDisabled();
    _currentInteractingObject = found;
    if (!hit) {
        DropPreviousFocus();
        OnRayMiss();
        return;
    }

    // With the previous focus dropped, the comparison below no longer finds the same object, so
    // that object is enabled again.
    if (std::exchange(_isFocusStale, false)) DropPreviousFocus();
    OnRayHit();
    if (found == _prevInteractingObject) return;
    DropPreviousFocus();
    if (found) found->Enable();
    OnEnabled();
    _prevInteractingObject = found;
}
