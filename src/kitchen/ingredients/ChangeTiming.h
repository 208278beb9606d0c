#pragma once

#include "engine/base/Enum.h"

/// The moments at which an ingredient changes its look: on a burger, in a container's slot, in the hand at the stand.
ENGINE_ENUM(ChangeTiming, None, Stack, Contain, Grab);
