/*
 * Moves furniture the way a player does: out of its box or off its place, and into an area. No
 * piece is handed from one step to the next; the one being carried is found in the store by its
 * moving flag. `UnpackFurniture` relies on this, since opening the box must leave a piece in the
 * player's hands before it can be placed. After `PickUpPiece` the piece is carried until
 * `PlaceCarriedPiece` or something else puts it down.
 */
#include "playtest/skills/Furnishing.h"

#include "core/ui/Events.h"
#include "core/ui/UIManager.h"
#include "objects/boxes/FurnitureBox.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "objects/placement/FurnitureMove.h"
#include "player/Player.h"
#include "player/PlayerData.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Restaurant.h"
#include "playtest/skills/Walking.h"

namespace Playtest {

Furniture* CarriedPiece() {
    // Returns the first piece found moving, which relies on the player carrying no more than one.
    // Null means that none is carried.
    for (const auto& [type, pieces] : TheStore().FurnitureTypeDict)
        for (const auto& [id, piece] : pieces)
            if (piece && piece->IsMoving()) return piece;
    return nullptr;
}

void PlaceCarriedPiece(Pilot& pilot, FurnitureArea* area) {
    Furniture* piece = CarriedPiece();
    if (!piece) throw Stuck("the player carries no piece of furniture");
    // Without a given area, takes an empty one that fits the type of the piece.
    if (!area) area = AreaManager::Instance()->GetEmptyArea(piece->Type());
    if (!area) throw Stuck("there is no free area for the " + piece->Object()->Name());

    // From its working side, so that it does not come down on the player.
    const SceneObject& place = *area->Object();
    // For an area at the origin that faces +z, the player walks to (0, 0, -1.5) and looks at a
    // point 0.3 above its middle.
    WalkTo(pilot, place.Position() - place.Forward() * 1.5f, place.Position() + Engine::Axis::Up * 0.3f);
    const auto isSnapped = [&] { return piece->FurnitureMove()->SnappedArea() == area; };
    // The piece often snaps by itself after the walk, so it gets 0.2 seconds first. Otherwise the
    // view is aimed with the piece's own ray mask and distance until it snaps to this very area,
    // not to a neighbour.
    if (!pilot.Await(isSnapped, 0.2f))
        AimAt(pilot, *area->Object(), piece->RayLayerMask(), piece->RayDistance(), isSnapped);
    pilot.Press(UIManager::InGameUI()->PlaceButton());
    pilot.WaitUntil([&] { return area->CurrentFurniture() == piece; }, 1, "the piece to stand in its area");
}

void UnpackFurniture(Pilot& pilot, FurnitureBox& box) {
    TakeBox(pilot, box);
    OpenBox(pilot);
    PlaceCarriedPiece(pilot);
}

void PickUpPiece(Pilot& pilot, Furniture& piece) {
    // A piece that is already carried needs no second press, and freeing the hands comes only
    // after this test.
    if (piece.IsMoving()) return;
    FreeHands(pilot);
    Reach(pilot, *piece.Object());
    // Holds a little longer than the game asks, as a press of the exact time could end a frame too
    // early. With a pickup time of 1 second and frames of 0.02, that is 1 + 0.1 + 0.06 = 1.16
    // seconds.
    pilot.Press(UIManager::InGameUI()->InteractButtonEvents()->Button(),
                Player::Current()->PlayerData()->FurniturePickupTime() + 0.1f + 3 * pilot.FrameTime());
    pilot.WaitUntil([&] { return piece.IsMoving(); }, 1, "the long press to lift the " + piece.Object()->Name());
}

} // namespace Playtest
