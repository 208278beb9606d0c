#pragma once

#include "playtest/Pilot.h"

class Cooker;
class DrinkDispenser;
class Grill;
class PotatoFryer;

/// Work at the grill, the fryer and the dispenser. Filling them from a box is `Unpack`.
namespace Playtest {

/// Docks, starts every plate or basket that can cook, and stays docked.
void StartCooking(Pilot& pilot, Cooker& cooker);
/// Ends free to walk, carrying up to `most` cooked patties, and with the emptied plates ready for raw ones.
int TakeCookedPatties(Pilot& pilot, Grill& grill, int most);
/// Docks at the warmer and packs up to `most` portions.
int PackFries(Pilot& pilot, PotatoFryer& fryer, int most);
/// Docks and starts up to `most` pours; does not wait for them to end.
int PourDrinks(Pilot& pilot, DrinkDispenser& dispenser, int most);

} // namespace Playtest
