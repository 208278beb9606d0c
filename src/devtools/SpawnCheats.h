/*
 * Shares the dropdown handling among the three cheats, which differ in their enumeration, first
 * value and SpawnOne. A choice is stored by the dropdown's callback and used when Spawn is called.
 * The value starts as First unless the data sets another.
 */
#pragma once

#include "core/common/Helper.h"
#include "engine/assets/Fields.h"
#include "engine/ui/Dropdown.h"

/// Puts something at the delivery spot, chosen from the members of the enumeration T in a dropdown.
template <class T, T First>
class SpawnCheat : public Component {
public:
    void Spawn() {
        // SpawnOne can therefore count on not being given None.
        if (_selectedValue != T::None) SpawnOne(_selectedValue);
    }

    void Describe(Fields& fields) override {
        fields.Required("_dropdown", _dropdown);
        fields("_selectedValue", _selectedValue);
        fields.Operation("Spawn", this, &SpawnCheat::Spawn);
    }

private:
    virtual void SpawnOne(T type) = 0;

    void OnStart() override {
        Common::Helper::UI::InitializeDropdown<T>(_dropdown, {this, [this](T chosen) { _selectedValue = chosen; }});
        // The value doubles as the entry's index, and it is set silently because _selectedValue
        // already holds it.
        _dropdown->SetValueSilently(static_cast<int>(_selectedValue));
    }

    Ref<Engine::Dropdown> _dropdown;
    T _selectedValue = First;
};

class IngredientBoxSpawnCheat : public SpawnCheat<IngredientType, IngredientType::Patty> {
    void SpawnOne(IngredientType type) override;
};

class FurnitureBoxSpawnCheat : public SpawnCheat<FurnitureType, FurnitureType::CookingStand> {
    void SpawnOne(FurnitureType type) override;
};

class FoodSpawnCheat : public SpawnCheat<FoodType, FoodType::CheeseBurger> {
    void SpawnOne(FoodType type) override;
};
