#pragma once

#include "player/interaction/TriggerInteract.h"

/// Answers a tap by saying that nothing goes here.
class CannotPlace : public TriggerInteract {
public:
    void OnClick() override;
};
