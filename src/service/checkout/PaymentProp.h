#pragma once

#include "player/interaction/InteractableObject.h"

/// What a customer pays with. The focus means nothing to it: only he and the counter set its outline.
class PaymentProp : public InteractableObject {
public:
    void Enable() override {}
    void Disable() override {}
    void Interact() override {}
};
