#pragma once

#include "core/Types.h"
#include "engine/ui/PointerTrigger.h"

class InteractableObject;

/// A tap receiver that answers only between its interactable's `RegisterTrigger` and `RemoveTrigger`.
class TriggerInteract : public Component {
public:
    virtual void OnClick() {}

    /// Each call adds one more entry, and a tap runs `OnClick` once for each.
    void RegisterOnEventTrigger();
    void RemoveOnEventTrigger();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    Ref<Engine::PointerTrigger> _eventTrigger;
    Engine::PointerTrigger::EntryPtr _entry;
    Ref<InteractableObject> _interactable;
};
