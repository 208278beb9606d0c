/*
 * Publishes Click under a name, so that scene data can bind it.
 */
#include "player/interaction/ClickTrigger.h"

#include "engine/assets/Fields.h"

void ClickTrigger::Describe(Fields& fields) {
    fields.Operation("Click", this, &ClickTrigger::Click);
}
