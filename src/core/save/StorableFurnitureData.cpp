#include "core/save/StorableFurnitureData.h"

#include <fmt/format.h>

#include "core/save/RecordReader.h"

std::string StorableFurnitureData::ToJson() const {
    return fmt::format(R"({{"ParentId":{},"IngredientSubCounts":[{}],"IngredientMainCounts":[{}],"FoodCounts":[{}]}})",
                       ParentId, fmt::join(IngredientSubCounts, ","), fmt::join(IngredientMainCounts, ","),
                       fmt::join(FoodCounts, ","));
}

std::optional<StorableFurnitureData> StorableFurnitureData::FromJson(std::string_view text) {
    StorableFurnitureData record;
    // The piece was paid for: a damaged member is to cost no more than a short or negative count does.
    const RecordReader read(text, RecordReader::BadMember::IsMissing);
    read("ParentId", record.ParentId);
    read("IngredientSubCounts", record.IngredientSubCounts);
    read("IngredientMainCounts", record.IngredientMainCounts);
    read("FoodCounts", record.FoodCounts);
    return read.IsSound() ? std::optional(record) : std::nullopt;
}
