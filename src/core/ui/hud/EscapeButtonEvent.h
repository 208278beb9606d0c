#pragma once

#include "core/Types.h"

/// Makes the button on its object put the player back into the play area.
class EscapeButtonEvent : public Component {
private:
    void OnStart() override;
};
