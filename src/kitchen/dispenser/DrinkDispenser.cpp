/*
 * Ties the cup stacks, the pour buttons and the saved drink counts together. The buttons take cups
 * and raise the counts themselves; on loading, the saved drinks are dealt back to the buttons'
 * shelves.
 */
#include "kitchen/dispenser/DrinkDispenser.h"

#include "engine/assets/Fields.h"
#include "kitchen/dispenser/DrinkDispenserButton.h"

void DrinkDispenser::Describe(Fields& fields) {
    StockedStation::Describe(fields);
    fields("_drinkDispenserButtons", _drinkDispenserButtons);
    fields("_dispenseDuration", _dispenseDuration);
    fields("_cupContainers", _containers);
    fields.Operation("CheckAudio", this, &DrinkDispenser::CheckAudio);
}

void DrinkDispenser::Enable() {
    StockedStation::Enable();
    UpdateButtons();
}

void DrinkDispenser::Load(const ::StorableFurnitureData& data) {
    // Copied first, so that the deal below does not depend on what the base class does while
    // loading.
    const std::vector<int> savedDrinks = data.FoodCounts;
    StockedStation::Load(data);
    for (int type = 1; type < std::ssize(_foodCounts); ++type) {
        // Records the drinks that found room, not the number saved.
        _foodCounts[type] = Refill(static_cast<FoodType>(type), SavedCount(savedDrinks, type));
    }
    for (DrinkDispenserButton* button : _drinkDispenserButtons) button->ResetButton();
}

// Goes round the buttons until a round adds nothing. With 5 saved and two shelves with room for 2,
// the rounds bring `made` to 2, then 4, and the third ends it with 4. Starting `before` at -1 lets
// the first round run.
int DrinkDispenser::Refill(FoodType type, int savedCount) {
    int made = 0;
    for (int before = -1; made > before;) {
        before = made;
        for (DrinkDispenserButton* button : _drinkDispenserButtons)
            if (made < savedCount && button->Type() == type && button->FillDrink()) ++made;
    }
    return made;
}

void DrinkDispenser::UpdateButtons() {
    for (DrinkDispenserButton* button : _drinkDispenserButtons) button->UpdateButtonStatus();
}

int DrinkDispenser::CupCount() const {
    int cups = 0;
    for (const IngredientContainer* stack : _containers) cups += stack->IngredientCount();
    return cups;
}

Ingredient* DrinkDispenser::GetDrinkCup() {
    for (IngredientContainer* stack : _containers)
        if (Ingredient* cup = stack->TakeIngredient(IngredientCategoryType::Sub, IngredientType::CokeCup)) return cup;
    return nullptr;
}

void DrinkDispenser::CheckAudio() {
    const auto isReady = [](const DrinkDispenserButton* button) { return button->IsInteractable(); };
    if (std::ranges::all_of(_drinkDispenserButtons, isReady)) StopAudioClip();
}
