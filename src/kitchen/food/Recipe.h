/*
 * Holds a food's type, category and ordered layers, and remembers each answer about what it
 * contains. The layers have no setter, so a remembered answer can't go stale.
 */
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "core/common/Enums.h"

namespace Common {

/// What one food is made of, bottom first.
class Recipe {
public:
    Recipe() = default;
    Recipe(Enums::FoodType foodType, Enums::FoodCategoryType category, std::vector<Enums::IngredientType> ingredients)
        : _foodType(foodType), _foodCategoryType(category), _ingredients(std::move(ingredients)) {}

    Enums::FoodType FoodType() const { return _foodType; }
    Enums::FoodCategoryType FoodCategoryType() const { return _foodCategoryType; }
    const std::vector<Enums::IngredientType>& Ingredients() const { return _ingredients; }
    bool ContainIngredient(Enums::IngredientType type) const {
        // A new entry starts as false and is filled by one count; a repeated question finds it and
        // skips the count. This writes to the map although the method is const, so two threads
        // must not ask the same recipe at once.
        const auto [answer, isNew] = _containsDictionary.try_emplace(type);
        if (isNew) answer->second = std::ranges::count(_ingredients, type) > 0;
        return answer->second;
    }

private:
    Enums::FoodType _foodType = Enums::FoodType::None;
    Enums::FoodCategoryType _foodCategoryType = Enums::FoodCategoryType::None;
    std::vector<Enums::IngredientType> _ingredients;
    /// The answers that `ContainIngredient` has given so far.
    mutable std::map<Enums::IngredientType, bool> _containsDictionary;
};

} // namespace Common
