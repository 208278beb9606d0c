#pragma once

#include "playtest/Pilot.h"

class Box;
class Furniture;

/// Docking, and getting boxes into and out of the hands. Each skill first undoes whatever is in its way.
namespace Playtest {

/// Ends docked there, with the glide over.
void Dock(Pilot& pilot, Furniture& station);
/// Where a tap closes the topmost window; none if none is open.
std::optional<Vec2> PointOnACloseButton();
/// The settings, the price window, the computer and the developer panel. True if any was open.
bool CloseWindows(Pilot& pilot);
/// Ends free to walk, with the windows closed and a payment that was begun finished.
void Undock(Pilot& pilot);

/// Null while the player holds none.
Box* HeldBox();
/// From the floor or out of its fridge. Boxes that the fridge gives first end on the floor.
void TakeBox(Pilot& pilot, Box& box);
void OpenBox(Pilot& pilot);
/// Where the player stands, or near it. Nothing without a held box.
void DropBox(Pilot& pilot);
/// Into the staff trash can.
void RecycleBox(Pilot& pilot);
/// Ends undocked with nothing held. A piece of furniture goes into a free area, and what is carried into a
/// station that takes it, or else into the trash.
void FreeHands(Pilot& pilot);

/// Walks and looks until the held box is aimed at the piece and `until` holds.
void AimBoxAt(Pilot& pilot, Furniture& piece, const std::function<bool()>& until);

} // namespace Playtest
