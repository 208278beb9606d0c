#pragma once

#include "core/game/Singleton.h"
#include "kitchen/food/Recipe.h"

namespace Statics {
struct RecipeData;
}
class Ingredient;

/// The recipe book: what each food is made of and whether it has been bought. The computer's menu fills it.
class FoodManager : public Singleton<FoodManager> {
public:
    struct FoodInfo {
        Common::Enums::FoodCategoryType Category = Common::Enums::FoodCategoryType::None;
        bool IsPurchased = false;
    };

    /// Adds the row's recipe, not bought. Once for each row.
    void LoadStaticData(const Statics::RecipeData& row, int totalCount);
    void LoadPurchasedFoods(Common::Enums::FoodType type, Common::Enums::FoodCategoryType category, bool isPurchased);
    /// The same, but only for a food that the book holds.
    void RefreshPurchasedFoods(Common::Enums::FoodType type, Common::Enums::FoodCategoryType category,
                               bool isPurchased);

    /// Null for a food without one. Recipes stay at their addresses.
    const Common::Recipe* GetRecipe(Common::Enums::FoodType type) const { return _recipesData.Find(type); }
    /// The first recipe with exactly these layers in this order, raw or cooked.
    const Common::Recipe* CompareWithRecipes(const std::vector<Ref<Ingredient>>& stack) const;
    /// Whether the station that it needs stands in the restaurant.
    bool CheckReadyToCook(const Common::Recipe* recipe) const;
    /// Up to `count` foods that can be made, no two of one category.
    std::vector<Common::Enums::FoodType> GetRandomPurchasedFood(int count, bool purchasedOnly) const;
    /// Dollars, at the price level set on the computer.
    float GetPrice(Common::Enums::FoodType type) const;
    bool IsPurchased(Common::Enums::FoodType type) const;

private:
    OrderedMap<Common::Enums::FoodType, Common::Recipe> _recipesData;
    OrderedMap<Common::Enums::FoodType, FoodInfo> _foodInfos;
};
