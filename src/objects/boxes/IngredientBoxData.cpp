/*
 * Reads and writes the record of an ingredient box: the BoxData members plus ingredient, piece
 * count and place in a fridge. The key for the pool is derived from the ingredient and is not
 * stored.
 */
#include "objects/boxes/IngredientBoxData.h"

#include <fmt/format.h>

#include "core/common/JsonHelper.h"
#include "core/pool/PoolKeys.h"
#include "core/save/RecordReader.h"

namespace Json = Common::Helper::Json;

std::optional<IngredientBoxData> IngredientBoxData::FromJson(std::string_view text) {
    IngredientBoxData data;
    // What was paid for is not to be lost to one damaged member.
    const RecordReader read(text, RecordReader::BadMember::IsMissing);
    data.Read(read);
    read("_ingredientType", data._ingredientType);
    read("_elementCount", data._elementCount);
    read("_parentId", data._parentId);
    read("_indexFromParent", data._indexFromParent);
    // A missing fridge or slot keeps its default of -1, which stands for none. Without an
    // ingredient there is no telling what the box held, so the record is refused.
    if (!read.IsSound() || data._ingredientType == ::IngredientType::None) return std::nullopt;
    return data;
}

void IngredientBoxData::SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty, ::IngredientType ingredientType,
                                int elementCount, int parentId, int indexFromParent) {
    // The last three arguments are all plain integers, so a caller that swaps them still compiles.
    BoxData::SetData(pos, angles, isOpen, isEmpty);
    _ingredientType = ingredientType;
    _elementCount = elementCount;
    _parentId = parentId;
    _indexFromParent = indexFromParent;
}

std::string IngredientBoxData::ToJson() const {
    // The base members come first and all are joined by commas. The braces are left to GetJson, so
    // that a derived record could append its own. The ingredient is stored as its number, which
    // ties saved records to the enum's order.
    const std::string members[] = {
        BoxData::ToJson(), Json::ConvertValueToJson("_ingredientType", static_cast<int>(_ingredientType)),
        Json::ConvertValueToJson("_elementCount", _elementCount), Json::ConvertValueToJson("_parentId", _parentId),
        Json::ConvertValueToJson("_indexFromParent", _indexFromParent)};
    return fmt::to_string(fmt::join(members, ","));
}

std::string IngredientBoxData::GetJson() const {
    return Json::JsonWrapping(ToJson());
}

std::string IngredientBoxData::GetKeyString() const {
    // Built like the key in BoxSpawnManager and IngredientBox, so all three name the same pool.
    return Common::Helper::ObjectPool::GetIngredientBoxKey(IngredientCategoryType::Sub, _ingredientType);
}
