#pragma once

#include "core/Types.h"

namespace Engine {
class Collider;
class PointerTrigger;
} // namespace Engine

/// A pointer trigger and the collider through which taps reach it.
class EventTriggerPair {
public:
    Engine::PointerTrigger* EventTrigger() const { return _eventTrigger; }
    Engine::Collider* Colldier() const { return _collider; }

    void Describe(Fields& fields);

private:
    Ref<Engine::PointerTrigger> _eventTrigger;
    Ref<Engine::Collider> _collider;
};
