#pragma once

#include "objects/furniture/EnterableInteract.h"

/// Docking at the dispenser. Its colliders stay on, so the buttons' tap areas reach out in front of them.
class DrinkDispenserInteract : public EnterableInteract {};
