#pragma once

#include "playtest/Pilot.h"

/// The bot's chores that put things in order. Each says whether it found anything to do.
namespace Playtest {

bool EmptyHands(Pilot& pilot);
bool PlaceDeliveredFurniture(Pilot& pilot);
/// Empty boxes into the trash, and those that belong in a fridge into it.
bool PutBoxesAway(Pilot& pilot);

} // namespace Playtest
