/*
 * Replaces the handlers of a pointer event with one action; clearing before adding keeps earlier
 * listeners from piling up.
 */
#include "core/ui/Events.h"

#include "engine/assets/Fields.h"

void Events::SetPointerDownListener(Action<> action) {
    PointerDownHandler.Clear();
    PointerDownHandler.Add(std::move(action));
}

void Events::SetPointerUpListener(Action<> action) {
    PointerUpHandler.Clear();
    PointerUpHandler.Add(std::move(action));
}

void ButtonEvents::Describe(Fields& fields) {
    fields("_button", _button);
}
