#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What is saved of a piece of furniture. Each station gives the lists their meaning.
struct StorableFurnitureData {
    std::string ToJson() const;
    /// Nothing when the text is no JSON object. A member that cannot be read counts as missing.
    static std::optional<StorableFurnitureData> FromJson(std::string_view text);

    /// The furniture area it stands in; -1 for none.
    int ParentId = 0;
    std::vector<int> IngredientSubCounts;
    std::vector<int> IngredientMainCounts;
    /// By `FoodType`.
    std::vector<int> FoodCounts;
};
