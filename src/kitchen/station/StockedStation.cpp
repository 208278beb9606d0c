#include "kitchen/station/StockedStation.h"

#include "core/ui/toast/SimpleToastMessage.h"
#include "kitchen/ingredients/Ingredient.h"
#include "player/Player.h"
#include "player/hands/PlayerInteract.h"

using Util::SimpleTM::SimpleToastMessage;

void StockedStation::Init() {
    Furniture::Init();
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
    for (int i = 0; i < std::ssize(_containers); ++i) {
        _containers[i]->SetCategoryType(IngredientCategoryType::Sub);
        _containers[i]->Restore(SavedCount(data.IngredientSubCounts, i));
    }
    NoteCounts();
    IngredientMainCounts.clear();
    _foodCounts.assign(static_cast<int>(FoodType::Total), 0);
    UpdateButtons();
}

IngredientContainer* StockedStation::GetContainer(IngredientCategoryType categoryType, IngredientType ingredientType,
                                                  bool findEmptyPlace) {
    const auto suits = [&](const Ingredient* slot) {
        return findEmptyPlace ? !slot : slot && slot->Is(categoryType, ingredientType);
    };
    for (IngredientContainer* container : _containers) {
        if (container->Accepts(categoryType, ingredientType) && std::ranges::any_of(container->Ingredients(), suits))
            return container;
    }
    return nullptr;
}

int StockedStation::SavedCount(const std::vector<int>& counts, int index) {
    return index < std::ssize(counts) ? std::max(counts[index], 0) : 0;
}

void StockedStation::NoteCounts() {
    IngredientCounts.clear();
    for (const IngredientContainer* container : _containers) IngredientCounts.push_back(container->IngredientCount());
}
