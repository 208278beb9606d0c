/*
 * Puts one thing in order per call: the first box that qualifies is dealt with, and the search
 * ends there. A caller who wants everything tidy has to repeat the chore until it returns false.
 */
#include "playtest/bot/Tidying.h"

#include "objects/boxes/FurnitureBox.h"
#include "objects/boxes/IngredientBox.h"
#include "objects/placement/AreaManager.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerInteract.h"
#include "playtest/skills/Furnishing.h"
#include "playtest/skills/Handling.h"
#include "playtest/skills/Stocking.h"

namespace Playtest {

bool EmptyHands(Pilot& pilot) {
    Player* player = Player::Current();
    if (player->PlayerInteract()->IsInteracting() && player->PlayerHandContainer()->HandContainer().empty())
        return false;
    FreeHands(pilot);
    return true;
}

bool PlaceDeliveredFurniture(Pilot& pilot) {
    for (FurnitureBox* box : Engine::Scene::FindAll<FurnitureBox>()) {
        if (box->Id() < 0 || box->IsEmpty() || !AreaManager::Instance()->GetEmptyArea(box->FurnitureType())) continue;
        UnpackFurniture(pilot, *box);
        return true;
    }
    return false;
}

bool PutBoxesAway(Pilot& pilot) {
    for (IngredientBox* box : IngredientBoxes()) {
        // A box with a ParentID of 0 or more stays where it is, and so does one with pieces in it
        // but no fridge to take it.
        if (box->ParentID >= 0 || (box->PieceCount() > 0 && !FridgeFor(*box))) continue;
        TakeBox(pilot, *box);
        PutBoxAway(pilot);
        return true;
    }
    return false;
}

} // namespace Playtest
