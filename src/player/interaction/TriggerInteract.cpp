/*
 * Keeps one click entry bound to `OnClick` and puts it on the object's pointer trigger, or takes
 * it off, when the interactable fires its register and remove events. It listens to those events
 * only between `OnEnable` and `OnDisable`.
 */
#include "player/interaction/TriggerInteract.h"

#include "player/interaction/InteractableObject.h"

void TriggerInteract::OnCreate() {
    _interactable = Get<InteractableObject>();
    _eventTrigger = Get<Engine::PointerTrigger>();
    // The entry is made once and kept, because removal and the count in `OnDisable` look for this
    // same pointer.
    _entry = Engine::PointerTrigger::MakeEntry(Engine::PointerEventType::Click, {this, &TriggerInteract::OnClick});
    // Without an interactable there are no events to follow.
    if (!_interactable) SetEnabled(false);
}

void TriggerInteract::OnEnable() {
    if (!_interactable) return;
    _interactable->OnRegisterTrigger.Add(this, &TriggerInteract::RegisterOnEventTrigger);
    _interactable->OnRemoveTrigger.Add(this, &TriggerInteract::RemoveOnEventTrigger);
}

void TriggerInteract::OnDisable() {
    if (!_interactable) return;
    _interactable->OnRegisterTrigger.Remove(this, &TriggerInteract::RegisterOnEventTrigger);
    _interactable->OnRemoveTrigger.Remove(this, &TriggerInteract::RemoveOnEventTrigger);
    // A pooled prop must not come back with the entries of its last use.
    while (_eventTrigger && std::ranges::count(_eventTrigger->Entries(), _entry) > 0) RemoveOnEventTrigger();
}

void TriggerInteract::RegisterOnEventTrigger() {
    if (_eventTrigger) _eventTrigger->AddEntry(_entry);
}

void TriggerInteract::RemoveOnEventTrigger() {
    if (_eventTrigger) _eventTrigger->RemoveEntry(_entry);
}
