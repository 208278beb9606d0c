#pragma once

#include "playtest/Pilot.h"

class Furniture;
class FurnitureArea;
class FurnitureBox;

/// Standing furniture in its areas.
namespace Playtest {

/// The piece that the player is carrying; null for none.
Furniture* CarriedPiece();
/// Into that area, or else the first free one of its type.
void PlaceCarriedPiece(Pilot& pilot, FurnitureArea* area = nullptr);
/// Takes and opens the box, and places its piece.
void UnpackFurniture(Pilot& pilot, FurnitureBox& box);
/// By a long press.
void PickUpPiece(Pilot& pilot, Furniture& piece);

} // namespace Playtest
