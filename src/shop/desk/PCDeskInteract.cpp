/*
 * Takes the player from a tap to the open computer and back out. Enter checks for a reason to
 * refuse, starts the store's music and begins the docking; once the desk is reached,
 * EnableComputerView opens the screen. Closing it runs FurnitureLeave, which undocks the player.
 */
#include "shop/desk/PCDeskInteract.h"

#include "core/store/Store.h"
#include "core/ui/InGameUI.h"
#include "core/ui/UIManager.h"
#include "core/ui/hud/LeftUpUI.h"
#include "core/ui/toast/SimpleToastMessage.h"
#include "engine/physics/Collider.h"
#include "objects/furniture/Furniture.h"
#include "player/Player.h"
#include "shop/computer/ComputerManager.h"

using Game::Computer::ComputerManager;

void PCDeskInteract::OnEnable() {
    EnterableInteract::OnEnable();
    OnReached.Add(this, &PCDeskInteract::EnableComputerView);
    UIManager::InGameUI()->LeftUpUI()->AddComputerButtonEvent({this, &PCDeskInteract::Enter});
}

void PCDeskInteract::OnDisable() {
    EnterableInteract::OnDisable();
    OnReached.Remove(this, &PCDeskInteract::EnableComputerView);
}

void PCDeskInteract::Enter() {
    // A second tap during the glide to the desk.
    if (IsEntered()) return;
    // Checked before the music and the enter state, so a refusal changes nothing but the toast.
    if (const std::string refusal = Refusal(); !refusal.empty()) {
        Util::SimpleTM::SimpleToastMessage::Show("<color=red>" + refusal);
        return;
    }
    if (Store* store = _furniture->CurrentStore()) store->PlayBGM();
    SetEnterState(true, false, {this, &PCDeskInteract::FurnitureLeave});
}

// The first reason found is the one shown: a disabled desk, then full hands, then another station.
std::string PCDeskInteract::Refusal() const {
    if (!_furniture->TriggerCollider()->Enabled()) return "Computer is disabled!!";
    if (!AreHandsFree()) return "Please put the item down first!!";

    // On the way to a station the player does not count as docked there yet, but is no less taken.
    const ::Furniture* station = Current() ? Current()->Furniture() : _player->CurrentEnteredFurniture();
    // Being bound for this same desk is no obstacle.
    if (!station || station == _furniture) return {};
    const bool isNamed = station->Type() != FurnitureType::None;
    // A station of type None has no useful name, so the text becomes "Leave furniture first!!".
    return "Leave " + std::string(isNamed ? Engine::EnumName(station->Type()) : "furniture") + " first!!";
}

void PCDeskInteract::EnableComputerView() {
    // Added for each visit and taken off again in FurnitureLeave; otherwise repeated visits would
    // pile up copies and one closing would leave several times.
    ComputerManager::AddCloseAction(true, {this, &PCDeskInteract::FurnitureLeave});
    ComputerManager::Open();
}

void PCDeskInteract::FurnitureLeave() {
    _furniture->Leave();
    ComputerManager::AddCloseAction(false, {this, &PCDeskInteract::FurnitureLeave});
}
