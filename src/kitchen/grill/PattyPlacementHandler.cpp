/*
 * Turns a tap on a marker into a patty on the grill. The marker finds its own slot, moves a patty
 * from the player's hands to that slot, and then brings the markers, the buttons and the record up
 * to date.
 */
#include "kitchen/grill/PattyPlacementHandler.h"

#include "kitchen/grill/Grill.h"
#include "kitchen/grill/GrillContainer.h"
#include "player/Player.h"
#include "player/hands/PlayerHandContainer.h"
#include "player/hands/PlayerPlaceHandler.h"

void PattyPlacementHandler::OnCreate() {
    _player = Player::Current();
}

void PattyPlacementHandler::OnEnable() {
    OnClick.Add(this, &PattyPlacementHandler::PlacePatty);
}

void PattyPlacementHandler::OnDisable() {
    OnClick.Remove(this, &PattyPlacementHandler::PlacePatty);
}

GrillContainer* PattyPlacementHandler::Container() {
    // The parents are searched only when no plate has been set.
    if (!_container) _container = Object()->GetInParents<GrillContainer>();
    return _container;
}

void PattyPlacementHandler::SetContainer(GrillContainer* container) {
    _container = container;
}

const std::vector<Ref<Ingredient>>& PattyPlacementHandler::PattyListOnHand() {
    if (!_pattyListOnHand) _pattyListOnHand = &_player->PlayerHandContainer()->GetIngredientList(IngredientType::Patty);
    return *_pattyListOnHand;
}

void PattyPlacementHandler::PlacePatty() {
    GrillContainer* plate = Container();
    if (!plate) return;
    const auto& markers = plate->Outlines();
    // The position in the plate's list is the slot, so the third marker gives 2.
    const int slot = static_cast<int>(std::find(markers.begin(), markers.end(), this) - markers.begin());

    Ingredient* patty =
        _player->PlayerHandContainer()->GetIngredient(IngredientCategoryType::Sub, IngredientType::Patty);
    _player->PlayerPlaceHandler()->PlaceObjectFoundIndex(patty, plate, slot);

    Grill* grill = plate->Timer()->Grill();
    Object()->SetActive(false);
    // Read after the placement. While patties remain in hand, the other markers stay lit for the
    // next tap; otherwise those of every plate go out.
    if (PattyListOnHand().empty()) grill->DisableOutlines();
    grill->UpdateButtons();
    grill->Save();
}
