/*
 * Moves ingredients from boxes and hands into stations and fridges. Finding comes first: FindBox
 * picks the box, FridgeFor and StationForCarried pick where things go. Then Unpack, StoreInFridge
 * or PlaceCarried brings the player into position and presses the place button. After each press
 * the box or the hands are checked, and Stuck is thrown if nothing has moved, so the loops cannot
 * run on without progress.
 */
#include "playtest/skills/Stocking.h"

#include "core/ui/UIManager.h"
#include "kitchen/ingredients/Ingredient.h"
#include "kitchen/ingredients/IngredientContainer.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/boxes/IngredientBoxInteract.h"
#include "objects/fridges/BoxFridge.h"
#include "objects/furniture/IIngredientContainer.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Restaurant.h"
#include "playtest/skills/Walking.h"

namespace Playtest {
namespace {

Engine::Button* PlaceButton() {
    return UIManager::InGameUI()->PlaceButton();
}

std::vector<Furniture*> StandingFurniture() {
    std::vector<Furniture*> standing;
    // Pieces that the store lists but that do not stand in the restaurant are left out, so no
    // skill walks to one of them.
    for (const auto& [type, pieces] : TheStore().FurnitureTypeDict)
        for (const auto& [id, piece] : pieces)
            if (piece->StandsInRestaurant()) standing.push_back(piece);
    return standing;
}

bool HasRoomFor(Furniture& station, IngredientCategoryType category, IngredientType type) {
    // Furniture that holds no ingredients fails the cast and simply counts as having no room.
    auto* holder = dynamic_cast<IIngredientContainer*>(&station);
    return holder && holder->GetContainer(category, type, true);
}

bool TakesCarried(Furniture& station) {
    // One fitting ingredient is enough. Other items in the hands are passed over, so they never
    // lead to a station.
    return std::ranges::any_of(
        Player::Current()->PlayerHandContainer()->HandContainer(), [&](InteractableObject* item) {
            const auto* ingredient = dynamic_cast<Ingredient*>(item);
            return ingredient && HasRoomFor(station, ingredient->CategoryType(), ingredient->Type());
        });
}

bool IsAimedAt(const IngredientBox& box, const Furniture& piece) {
    return box.Get<IngredientBoxInteract>()->TargetFurniture() == &piece;
}

} // namespace

std::vector<IngredientBox*> IngredientBoxes() {
    std::vector<IngredientBox*> boxes;
    for (const auto& [id, box] : TheStore().BoxTypeDict[BoxType::IngredientBox])
        boxes.push_back(static_cast<IngredientBox*>(box.Get()));
    return boxes;
}

IngredientBox* FindBox(IngredientType type) {
    auto boxes = IngredientBoxes();
    std::erase_if(boxes,
                  [type](IngredientBox* box) { return box->IngredientType() != type || box->PieceCount() == 0; });
    const auto best = std::ranges::min_element(boxes, {}, [](IngredientBox* box) {
        // The smallest tuple wins, and false sorts before true: a held box comes first, then one
        // without a parent, then the highest index, then the fewest pieces. Indices 0 and 2
        // compare as 0 and -2, so the box at 2 is chosen, which a fridge gives out sooner.
        return std::tuple(!box->IsHeld(), box->ParentID >= 0, -box->IndexFromParent, box->PieceCount());
    });
    return best == boxes.end() ? nullptr : *best;
}

int PiecesInBoxes(IngredientType type) {
    int pieces = 0;
    for (const IngredientBox* box : IngredientBoxes())
        if (box->IngredientType() == type) pieces += box->PieceCount();
    return pieces;
}

BoxFridge* FridgeFor(const IngredientBox& box) {
    for (Furniture* piece : StandingFurniture())
        if (auto* fridge = dynamic_cast<BoxFridge*>(piece))
            if (fridge->IngredientType() == box.IngredientType() && fridge->HasRoom() && !box.IsEmpty()) return fridge;
    return nullptr;
}

int Unpack(Pilot& pilot, IngredientBox& box, Furniture& station, int most) {
    TakeBox(pilot, box);
    OpenBox(pilot);
    AimBoxAt(pilot, station, [&] { return IsAimedAt(box, station); });
    int moved = 0;
    // Stops at the first limit reached. With a most of 10, six pieces in the box and room for
    // four, it moves four and returns 4.
    for (;
         moved < most && box.PieceCount() > 0 && HasRoomFor(station, box.IngredientCategoryType, box.IngredientType());
         ++moved) {
        const int before = box.PieceCount();
        // After a container has filled up, the next one is found by the next ray.
        pilot.Wait(2 * box.RayCheckInterval());
        pilot.Press(PlaceButton());
        if (box.PieceCount() == before) throw Stuck("no piece left the box for " + station.Object()->Path());
    }
    return moved;
}

void StoreInFridge(Pilot& pilot, IngredientBox& box, BoxFridge& fridge) {
    TakeBox(pilot, box);
    // The box stays as it is, open or closed, and has to be aimed at this very fridge, since the
    // button acts on the box's current target.
    AimBoxAt(pilot, fridge, [&] { return IsAimedAt(box, fridge); });
    pilot.Press(PlaceButton());
    if (box.IsHeld()) throw Stuck(fridge.Object()->Path() + " refused " + box.Object()->Name());
}

void PutBoxAway(Pilot& pilot) {
    // Empty hands or another kind of box give null here and end in DropBox, which does nothing
    // without a held box.
    auto* box = dynamic_cast<IngredientBox*>(HeldBox());
    if (box && box->PieceCount() == 0)
        RecycleBox(pilot);
    else if (BoxFridge* fridge = box ? FridgeFor(*box) : nullptr)
        StoreInFridge(pilot, *box, *fridge);
    else
        DropBox(pilot);
}

Furniture* StationForCarried() {
    for (Furniture* piece : StandingFurniture())
        if (TakesCarried(*piece)) return piece;
    return nullptr;
}

int PlaceCarried(Pilot& pilot, Furniture& station) {
    if (!TakesCarried(station)) return 0;
    // Only undocks, because FreeHands itself calls this function and would throw away what is to
    // be placed.
    Undock(pilot);
    Reach(pilot, *station.Object());
    // The button is decided only when the focus changes, and the hands may have been filled since.
    if (!pilot.CanPress(PlaceButton())) {
        // Looking far above the station takes the focus off it, so that the second Reach brings a
        // new change of focus and the button is decided again.
        LookAt(pilot, station.Object()->Position() + Engine::Axis::Up * 10.0f);
        pilot.Wait(0.2f);
        Reach(pilot, *station.Object());
    }
    const PlayerHandContainer& hands = *Player::Current()->PlayerHandContainer();
    int placed = 0;
    // Ends when nothing carried fits any more, so items of other types may remain in the hands.
    for (; TakesCarried(station); ++placed) {
        const int before = hands.Count();
        pilot.Press(PlaceButton());
        if (hands.Count() == before) throw Stuck("nothing left the hands for " + station.Object()->Path());
    }
    return placed;
}

} // namespace Playtest
