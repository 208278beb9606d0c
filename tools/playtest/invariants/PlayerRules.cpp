/*
 * Checks that the player can go on playing: that controls, hands, furniture and loose boxes agree
 * with what the player is doing at the moment. The rules read the live scene and the HUD and
 * change nothing. A contradiction that no moment of play excuses goes to `Broken`; one that may
 * pass while something moves or a window opens goes to `BrokenIfItLasts`. That one goes by the
 * sentence, so the names, ids and positions in it decide what counts as the same trouble. A
 * current player must exist when they run.
 */
#include <fmt/format.h>

#include "core/game/GameManager.h"
#include "core/ui/UIManager.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiSurvey.h"
#include "objects/boxes/Box.h"
#include "objects/furniture/EnterableInteract.h"
#include "objects/furniture/Furniture.h"
#include "objects/placement/AreaManager.h"
#include "objects/placement/FurnitureArea.h"
#include "player/Player.h"
#include "player/body/PlayerMove.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"
#include "playtest/invariants/Rules.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Restaurant.h"

namespace Playtest::Rules {
namespace {

namespace UiSurvey = Engine::UiSurvey;

bool IsShown(const Component* control) {
    return control->Object()->IsActive();
}

/// A window's close or confirm button, or the leave button.
bool SeesAWayOut() {
    // The words are looked for inside the object's name, with case, so "LeaveButton" would match
    // "Leave". A match counts only if the survey also finds a point on the control.
    for (const UiSurvey::Item& control : UiSurvey::Controls())
        for (const char* word : {"Leave", "Confirm", "Next Day"})
            if (control.object->Name().find(word) != std::string::npos && UiSurvey::PointOn(*control.object))
                return true;
    return PointOnACloseButton().has_value();
}

/// Whether the player could walk up to within that distance of the point.
bool IsWithinReach(Vec3 point, float distance) {
    // The point is first brought to the nearest walkable spot within the distance, since a box
    // itself may lie where nobody can stand. Only then is a path sought from the player; the path
    // itself is not used.
    const auto stand = Engine::Navigation::NearestPoint(Engine::Flat(point), distance);
    Engine::NavPath path;
    return stand && Engine::Navigation::FindPath(Player::Current()->Object()->Position(), *stand, path);
}

} // namespace

void PlayerIsNotTrapped(Invariants& invariants) {
    Player& player = *Player::Current();
    const bool isDocked = EnterableInteract::Current() != nullptr;
    // Each of the three must be the opposite of docked. Docked while looking is still on gives
    // true == true, which is reported, and so is standing free with walking off.
    if (player.PlayerMove()->IsMove() == isDocked || player.PlayerMove()->IsRotate() == isDocked ||
        player.PlayerInteract()->IsInteractGeneralObject() == isDocked)
        invariants.Broken("walking, looking and the focus do not agree with the docking");
    // Either is enough: a joystick that can be pointed at, or a control that closes what covers
    // it.
    if (!UiSurvey::PointOn(*UIManager::InGameUI()->MoveJoyStick()->Object()) && !SeesAWayOut())
        invariants.BrokenIfItLasts("the player can neither walk nor see a control that leads back to walking");

    const Vec3 feet = player.Object()->Position();
    // Catches a fall through the floor by height, and a player pushed outside by the lack of
    // walkable ground within 1.5 units.
    if (feet.y < -0.2f || !Engine::Navigation::NearestPoint(Engine::Flat(feet), 1.5f))
        invariants.BrokenIfItLasts("the player is out of the restaurant and its street");
}

void HandsMatchTheButtons(Invariants& invariants) {
    Player& player = *Player::Current();
    const PlayerHandContainer& hands = *player.PlayerHandContainer();
    const InGameUI& hud = *UIManager::InGameUI();
    const Box* box = HeldBox();
    const Furniture* piece = CarriedPiece();

    // From the list to the scene: whatever is listed must exist, be active and hang on the tray's
    // anchor.
    for (const InteractableObject* item : hands.HandContainer())
        if (!item || !item->Object()->IsActive() || item->Object()->Parent() != hands.AnimationAnchor())
            invariants.Broken("something that the hands list is elsewhere");
    // From the scene back to the list. The loop above cannot notice a child that is not listed,
    // but the numbers can: 3 children for 2 listed items is broken.
    if (hands.AnimationAnchor()->ChildCount() != hands.Count())
        invariants.Broken("something lies on the hand tray that the hands do not list");

    // The ray must be on with neither box nor piece, and off with one of them, so equal values are
    // the fault.
    if (player.PlayerInteract()->IsInteracting() == (box || piece))
        invariants.BrokenIfItLasts("the focus ray does not rest exactly while a box or a piece is held");
    if ((box || piece) && EnterableInteract::Current()) invariants.Broken("the player is docked with a box or a piece");
    if (box && !hands.IsEmpty()) invariants.Broken("the player holds a box beside other things");
    if (box && !IsShown(hud.ThrowButton()) && !IsShown(hud.PlaceButton()))
        invariants.BrokenIfItLasts("no button puts the held box down");
    // The two flags add up to a number: exactly one button with a box, none without. Both at once
    // give 2, which is reported too.
    if (IsShown(hud.OpenButton()) + IsShown(hud.CloseButton()) != (box ? 1 : 0))
        invariants.BrokenIfItLasts("the open and close buttons do not match the held box");
    if (IsShown(hud.RotateButton()) != (piece != nullptr))
        invariants.BrokenIfItLasts("the rotate button does not match the carried piece");
    // Looks only at hands that hold nothing at all, because with items in them either button may
    // be shown.
    if (!box && !piece && hands.IsEmpty() && (IsShown(hud.ThrowButton()) || IsShown(hud.PlaceButton())))
        invariants.BrokenIfItLasts("empty hands are offered a throw or place button");
}

void FurnitureStandsInItsAreas(Invariants& invariants) {
    // With free placement a piece need not stand in an area, so the whole rule is skipped, the
    // highlights included.
    if (GameManager::Instance()->FreeFurnitureMove()) return;
    Player& player = *Player::Current();
    const bool isHolding = HeldBox() || CarriedPiece();
    for (const auto& [type, pieces] : TheStore().FurnitureTypeDict) {
        for (const auto& [id, piece] : pieces) {
            // Destroyed pieces are left to `RegisteredIdsAreInUse`. A carried piece has left its
            // area and is not judged.
            if (!piece || piece->IsMoving() || !piece->StandsInRestaurant()) continue;
            const std::string& name = piece->Object()->Name();
            const FurnitureArea* area = piece->FurnitureArea();
            // The area must point back at the piece, so two pieces that name the same area cannot
            // both pass. The small tolerances allow for rounding in the transforms.
            if (!area || area->CurrentFurniture() != piece ||
                glm::distance(piece->Object()->Position(), area->Object()->Position()) > 0.005f ||
                Engine::AngleBetween(piece->Object()->Rotation(), area->Object()->Rotation()) > 0.5f)
                invariants.Broken(fmt::format("{} {} does not stand in an area of its own", name, id));
            if (piece->IsEnabled() && !isHolding && player.PlayerInteract()->CurrentInteractObject() != piece.Get())
                invariants.BrokenIfItLasts(fmt::format("{} {} is outlined without having the focus", name, id));
        }
        // A lit area is right only while something is held and the area is empty.
        for (const FurnitureArea* area : AreaManager::Instance()->AreasOf(type))
            if (area->IsHighlighted() && (!isHolding || area->CurrentFurniture()))
                invariants.Broken(area->Object()->Name() + " is lit although nothing could go there");
    }
}

void BoxesCanBeReached(Invariants& invariants) {
    for (const auto& [type, boxes] : TheStore().BoxTypeDict)
        for (const auto& [id, box] : boxes) {
            // Boxes with a parent are held or stored by something else; only loose ones are looked
            // at.
            if (!box || box->Object()->Parent()) continue;
            const Vec3 position = box->Object()->Position();
            // The position is rounded to whole units in the sentence, so a box sliding from x =
            // 2.4 to 2.6 reads as 2, then 3, and its wait starts again. One that lies still keeps
            // its sentence and is reported in the end.
            if (position.y < -0.1f || !box->Collider()->IsRunning() || !IsWithinReach(position, 2))
                invariants.BrokenIfItLasts(fmt::format("{} {} lies out of reach at ({:.0f}, {:.0f}, {:.0f})",
                                                       box->Object()->Name(), id, position.x, position.y, position.z));
        }
}

} // namespace Playtest::Rules
