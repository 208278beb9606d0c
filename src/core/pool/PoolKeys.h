#pragma once

#include <string>

#include "core/common/Enums.h"

namespace Common::Helper::ObjectPool {

/// "Sub Patty", "Main Fried", "Tomato": only patties, cups and fries are told apart by category.
const std::string& GetIngredientKey(IngredientCategoryType category, IngredientType type);
/// "Sub Patty Box", "Tomato Box".
std::string GetIngredientBoxKey(IngredientCategoryType category, IngredientType type);

} // namespace Common::Helper::ObjectPool
