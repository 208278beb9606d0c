#pragma once

#include "playtest/Pilot.h"

/// The bot's purchases. Each says whether it bought anything.
namespace Playtest {

/// A box of each ingredient that has run out for a paid order.
bool BuyWhatOrdersLack(Pilot& pilot);
/// Ingredients that are running low.
bool BuyStock(Pilot& pilot);
/// The cheapest recipe or piece of furniture that leaves enough for stock, or else a higher price.
bool Grow(Pilot& pilot);

} // namespace Playtest
