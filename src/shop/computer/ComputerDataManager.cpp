/*
 * Stores purchase flags and recipe levels as single settings, keyed by a prefix and an id. Flags
 * go through the bool forms and levels through the int forms; a type that does not fit the form is
 * not stored and loads as false or 0.
 */
#include "shop/computer/ComputerDataManager.h"

#include <fmt/format.h>

#include "engine/storage/Settings.h"

namespace Settings = Engine::Settings;

namespace {

/// Null for a type that is not kept as a flag.
const char* FlagPrefix(EComputerSaveType type) {
    switch (type) {
        case EComputerSaveType::Food:
            return ComputerDataManager::FOOD_KEY;
        case EComputerSaveType::Machine:
            return ComputerDataManager::MACHINE_KEY;
        case EComputerSaveType::Table:
            return ComputerDataManager::TABLE_KEY;
        default:
            return nullptr;
    }
}

std::string Key(const char* prefix, int id) {
    // Food 3 is kept as "recipe_key_3"; another format would no longer find the settings already
    // stored.
    return fmt::format("{}_{}", prefix, id);
}

} // namespace

void ComputerDataManager::Save(EComputerSaveType type, int id, bool isPurchased) {
    // The argument's C++ type picks the overload: FoodLevel with a bool lands here, has no prefix
    // and is dropped.
    if (const char* prefix = FlagPrefix(type)) Settings::SetBool(Key(prefix, id), isPurchased);
}

void ComputerDataManager::Save(EComputerSaveType type, int id, int level) {
    if (type == EComputerSaveType::FoodLevel) Settings::SetInt(Key(FOOD_LEVEL_KEY, id), level);
}

template <>
bool ComputerDataManager::Load<bool>(EComputerSaveType type, int id) {
    const char* prefix = FlagPrefix(type);
    return prefix && Settings::GetBool(Key(prefix, id));
}

template <>
int ComputerDataManager::Load<int>(EComputerSaveType type, int id) {
    return type == EComputerSaveType::FoodLevel ? Settings::GetInt(Key(FOOD_LEVEL_KEY, id)) : 0;
}
