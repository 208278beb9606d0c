/*
 * Toggles the developer panel by counting presses: the first and third show it, the second and
 * fourth hide it.
 */
#include "devtools/CheatUI.h"

#include "engine/assets/Fields.h"
#include "engine/ui/Button.h"

void CheatUI::OnButtonEvent(Engine::Button* button) {
    if (button == _cheatButton) _cheatObjects->SetActive(_index++ % 2 == 0);
}

void CheatUI::Describe(Fields& fields) {
    UIBase::Describe(fields);
    fields.Required("_cheatButton", _cheatButton);
    fields.Required("_cheatObjects", _cheatObjects);
}
