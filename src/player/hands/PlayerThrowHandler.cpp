/*
 * Offers the throw button for a trash can in focus and sends the carried items there, the last one
 * first. Each ray that hits refreshes the button and the target point, which Throw uses later
 * without looking at the focus again.
 */
#include "player/hands/PlayerThrowHandler.h"

#include "core/ui/UIManager.h"
#include "engine/physics/Collider.h"
#include "objects/furniture/TrashCan.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"

void PlayerThrowHandler::OnCreate() {
    _handContainer = Get<PlayerHandContainer>();
    _playerInteract = Get<PlayerInteract>();
}

void PlayerThrowHandler::OnEnable() {
    _playerInteract->OnRayHit.Add(this, &PlayerThrowHandler::Enable);
    _playerInteract->OnDisabled.Add(this, &PlayerThrowHandler::Disable);
    _playerInteract->OnRayMiss.Add(this, &PlayerThrowHandler::Disable);
}

void PlayerThrowHandler::OnDisable() {
    for (Event<>* event : {&_playerInteract->OnRayHit, &_playerInteract->OnDisabled, &_playerInteract->OnRayMiss})
        event->RemoveAll(this);
}

void PlayerThrowHandler::Enable() {
    EnableThrowButton(true, _playerInteract->CurrentInteractObject());
}

void PlayerThrowHandler::EnableThrowButton(bool enabled, IInteractable* object) {
    // With empty hands the button may belong to a held box.
    if (_handContainer->IsEmpty()) return;

    // When disabling, the can is null, which switches the button off and keeps the old target.
    const auto* can = enabled ? dynamic_cast<TrashCan*>(object) : nullptr;
    UIManager::EnableButton(can != nullptr, UIManager::InGameUI()->ThrowButton(), {this, &PlayerThrowHandler::Throw});
    // The target lies at 0.6 of the trigger's height above the can's position: 0.9 up for a height
    // of 1.5.
    if (can)
        _targetPos =
            can->Object()->Position() + Engine::Axis::Up * (0.6f * can->TriggerCollider()->WorldBounds().size.y);
}

void PlayerThrowHandler::Throw() {
    _handContainer->ThrowTopObject(_targetPos, Quat());
    // Needed here, because with empty hands EnableThrowButton returns before it reaches the
    // button.
    if (_handContainer->IsEmpty()) UIManager::EnableButton(false, UIManager::InGameUI()->ThrowButton());
}
