#pragma once

#include "objects/furniture/EnterableInteract.h"

/// Docking at the grill or the fryer, whose colliders are out of the way of taps for as long as it lasts.
class CookerInteract : public EnterableInteract {
public:
    void Enter() override;
    void Leave() override;
};
