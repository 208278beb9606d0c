/*
 * Keeps the saved counts in step with the containers and finished foods of a station. Saving reads
 * the containers afresh, while loading refills them and then notes what they really hold. Focus
 * shows or hides the hint, and a tap goes on to docking.
 */
#include "kitchen/station/StockedStation.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"

using Util::SimpleTM::SimpleToastMessage;

void StockedStation::Init() {
    Furniture::Init();
    // The containers must be in the list by now, and this must run before Load, whose loop ends at
    // this number.
    _count = static_cast<int>(_containers.size());
    NoteCounts();
}

void StockedStation::Enable() {
    Furniture::Enable();
    // A held box lends the focus too, and then a tap would not dock.
    if (Player::Current()->PlayerInteract()->IsInteracting()) SimpleToastMessage::Display(_hint);
}

void StockedStation::Disable() {
    Furniture::Disable();
    SimpleToastMessage::Hide();
}

void StockedStation::OnPointerUp() {
    Furniture::OnPointerUp();
    Enter();
}

void StockedStation::Save() {
    NoteCounts();
    Furniture::Save();
}

void StockedStation::Load(const ::StorableFurnitureData& data) {
    // With three containers and saved counts of 3 and -1, they are restored to 3, 0 and 0.
    for (int i = 0; i < _count; ++i) _containers[i]->Restore(SavedCount(data.IngredientSubCounts, i));
    NoteCounts();
    IngredientMainCounts.clear();
    // StoreFood and RemoveFood use the food type as an index, so the list needs its full length
    // first.
    _foodCounts.assign(static_cast<int>(FoodType::Total), 0);
    UpdateButtons();
}

IngredientContainer* StockedStation::GetContainer(IngredientCategoryType categoryType, IngredientType ingredientType,
                                                  bool findEmptyPlace) {
    return IngredientContainer::FindIn(_containers, categoryType, ingredientType, findEmptyPlace);
}

void StockedStation::StoreFood(FoodType type) {
    ++_foodCounts[static_cast<int>(type)];
    Save();
}

void StockedStation::RemoveFood(FoodType type) {
    --_foodCounts[static_cast<int>(type)];
    Save();
}

int StockedStation::SavedCount(const std::vector<int>& counts, int index) {
    return index < std::ssize(counts) ? std::max(counts[index], 0) : 0;
}

void StockedStation::NoteCounts() {
    IngredientCounts.clear();
    for (const IngredientContainer* container : _containers) IngredientCounts.push_back(container->IngredientCount());
}
