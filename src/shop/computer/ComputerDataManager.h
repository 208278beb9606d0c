#pragma once

enum class EComputerSaveType { Food, Machine, Table, FoodLevel };

/// What was bought on the computer and each recipe's price level, one stored setting apiece.
class ComputerDataManager {
public:
    static constexpr const char* FOOD_KEY = "recipe_key";
    static constexpr const char* MACHINE_KEY = "machine_key";
    static constexpr const char* TABLE_KEY = "table_key";
    static constexpr const char* FOOD_LEVEL_KEY = "food_level_key";

    /// For every type but `FoodLevel`.
    static void Save(EComputerSaveType type, int id, bool isPurchased);
    /// For `FoodLevel` only.
    static void Save(EComputerSaveType type, int id, int level);
    /// T is bool or int, as above; false or 0 when nothing is stored.
    template <class T>
    static T Load(EComputerSaveType type, int id);
};

template <>
bool ComputerDataManager::Load<bool>(EComputerSaveType type, int id);
template <>
int ComputerDataManager::Load<int>(EComputerSaveType type, int id);
