#pragma once

#include <climits>

#include "core/common/Enums.h"
#include "playtest/Pilot.h"

class BoxFridge;
class Furniture;
class IngredientBox;

/// Bringing ingredients from boxes and from the hands into stations and fridges.
namespace Playtest {

/// Every ingredient box in the restaurant, the oldest first.
std::vector<IngredientBox*> IngredientBoxes();
/// The box with pieces of that ingredient to use next: the held one, else the emptiest on the floor, else the one that
/// a fridge gives first. Null for none.
IngredientBox* FindBox(IngredientType type);
/// In all boxes together.
int PiecesInBoxes(IngredientType type);
/// A fridge that would take the box now; null for none.
BoxFridge* FridgeFor(const IngredientBox& box);

/// Takes and opens the box, and moves pieces into the station until the box is empty, the station is full or `most`
/// have gone. The box stays in the hands. Returns how many pieces were moved.
int Unpack(Pilot& pilot, IngredientBox& box, Furniture& station, int most = INT_MAX);
/// Takes the box and puts it on a shelf.
void StoreInFridge(Pilot& pilot, IngredientBox& box, BoxFridge& fridge);
/// Gets rid of the held box: an empty one is recycled, any other goes into a fridge or down where the player stands.
void PutBoxAway(Pilot& pilot);

/// A station with room for one of the carried ingredients; null for none.
Furniture* StationForCarried();
/// Puts down as many of the carried ingredients as the station takes, and returns how many.
int PlaceCarried(Pilot& pilot, Furniture& station);

} // namespace Playtest
