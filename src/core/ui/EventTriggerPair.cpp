/*
 * Gives the pair's two references the names under which their fields are described.
 */
#include "core/ui/EventTriggerPair.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "engine/ui/PointerTrigger.h"

void EventTriggerPair::Describe(Fields& fields) {
    fields("_eventTrigger", _eventTrigger);
    fields("_collider", _collider);
}
