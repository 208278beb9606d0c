#pragma once

#include "playtest/Pilot.h"

/// The bot's kitchen chores. Each does one step, and says whether it found one to do.
namespace Playtest {

/// Towards the foods that paid orders lack.
bool CookOrders(Pilot& pilot);
/// Stocks the stations, and keeps patties, fries and drinks ready.
bool Prepare(Pilot& pilot);

} // namespace Playtest
