#pragma once

#include "playtest/skills/Serving.h"
#include "support/GameTest.h"

/// Each test here has cases named Short, and cases named Soak that only `./check --soak` runs.
bool IsSoak();
template <class T>
T ShortOrSoak(T brief, T full) {
    return IsSoak() ? full : brief;
}

/// Every area filled, everything bought, the stand stocked and money to spare.
StoredGame RichGame();

/// All that the player owns or is owed, a line each, sorted: money, purchases, furniture, boxes and paid orders.
/// It is read from the live objects and not from what is stored.
std::vector<std::string> Holdings();
