#pragma once

#include "playtest/invariants/Invariants.h"

/// What must hold in a running game, a file for each part of it. `Invariants::Look` calls them all.
namespace Playtest::Rules {

// Registry, pools and player
void RegisteredIdsAreInUse(Invariants& invariants);
void IdleObjectsAreIdle(Invariants& invariants);
void PlayerIsNotTrapped(Invariants& invariants);
void HandsMatchTheButtons(Invariants& invariants);
void FurnitureStandsInItsAreas(Invariants& invariants);
void BoxesCanBeReached(Invariants& invariants);

// Kitchen
void StandsMatchTheirRecords(Invariants& invariants);
void BoxesMatchTheirRecords(Invariants& invariants);
void FoodCountsMatchTheShelves(Invariants& invariants);

// Cookers
void CookersMatchTheirRecords(Invariants& invariants);

// Orders and customers
void PaidOrdersHaveTheirCustomersAndTickets(Invariants& invariants);
void DeskTraysAreGivenOnce(Invariants& invariants);
void QueuesHoldLiveCustomers(Invariants& invariants);

// Walking
void SeatsAreGivenOnce(Invariants& invariants);
void WalkersGetCloser(Invariants& invariants);
void NoTwoShareASpot(Invariants& invariants);

} // namespace Playtest::Rules
