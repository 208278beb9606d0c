#pragma once

#include <climits>

#include "playtest/Pilot.h"

class Cooker;
class DrinkDispenser;
class Grill;
class PotatoFryer;
class StockedStation;

/// Work at the grill, the fryer and the dispenser. None of these waits for a timer, and they end docked unless they say
/// otherwise.
namespace Playtest {

/// Raw pieces on its plates or in its baskets, under way or not.
int RawCount(const Cooker& cooker);
int CookedCount(const Cooker& cooker);
bool IsCooking(const Cooker& cooker);
/// Whether one of its buttons is green.
bool CanStart(const Cooker& cooker);
/// The pieces that a box could put into the station now.
int RoomIn(const StockedStation& station);

/// Fills the station from the next box of what it takes, and puts that box away. Returns how many pieces went in:
/// none without a box or without room.
int Refill(Pilot& pilot, StockedStation& station, int most = INT_MAX);
/// Taps every green button. Returns how many batches it started.
int StartCooking(Pilot& pilot, Cooker& cooker);
/// Until none is left, the hands are full or `most` are taken. Ends free to walk, and returns how many.
int TakeCookedPatties(Pilot& pilot, Grill& grill, int most = INT_MAX);
/// Until the pile is empty, the shelf is full or `most` are packed. Returns how many.
int PackFries(Pilot& pilot, PotatoFryer& fryer, int most = INT_MAX);
/// One from each green button, up to `most`. Returns how many pours it started.
int PourDrinks(Pilot& pilot, DrinkDispenser& dispenser, int most = INT_MAX);

} // namespace Playtest
