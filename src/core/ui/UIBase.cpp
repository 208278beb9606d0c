/*
 * Publishes the two window handlers by name; as they are virtual, a derived window's override
 * runs.
 */
#include "core/ui/UIBase.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

void Statics::UIBase::Describe(Fields& fields) {
    fields.Operation("OnButtonEvent", this, &UIBase::OnButtonEvent);
    fields.Operation("OnToggleEvent", this, &UIBase::OnToggleEvent);
}
