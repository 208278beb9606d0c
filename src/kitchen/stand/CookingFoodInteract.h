#pragma once

#include "core/Types.h"

/// The hooks of a food place on the stand. They are idle: `CookingFood` answers its taps itself.
class CookingFoodInteract : public Component {
public:
    Event<> OnPlace;

    void Enter() {}
    void Place() {}
};
