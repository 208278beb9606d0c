#pragma once

#include "kitchen/station/StockedStation.h"

class DrinkDispenserButton;

/// Stacks of empty cups and a row of pour buttons. A drink counts in the record from the start of its pour until it
/// is served.
class DrinkDispenser : public StockedStation {
public:
    DrinkDispenser() : StockedStation("Tap to use Dispenser") {}

    void Describe(Fields& fields) override;
    void Enable() override;
    void Load(const ::StorableFurnitureData& data) override;
    void UpdateButtons() override;

    /// The cups in the stacks.
    int CupCount() const;
    /// Off the first stack that has one; null when none has.
    Ingredient* GetDrinkCup();
    float DispenseDuration() const { return _dispenseDuration; }
    const std::vector<Ref<DrinkDispenserButton>>& Buttons() const { return _drinkDispenserButtons; }

    /// Stops the looped sound unless a button is pouring.
    void CheckAudio();

private:
    /// Deals the drinks round that type's buttons. Returns how many found room.
    int Refill(FoodType type, int savedCount);

    std::vector<Ref<DrinkDispenserButton>> _drinkDispenserButtons;
    float _dispenseDuration = 3;
};
