#include "objects/boxes/IngredientBoxData.h"

#include <fmt/format.h>

#include "core/common/JsonHelper.h"
#include "core/common/MyMath.h"
#include "core/pool/PoolKeys.h"
#include "core/save/RecordReader.h"

namespace Json = Common::Helper::Json;

std::optional<IngredientBoxData> IngredientBoxData::FromJson(std::string_view text) {
    IngredientBoxData data;
    const RecordReader read(text);
    read("_pos", data._pos);
    read("_angles", data._angles);
    read("_isOpen", data._isOpen);
    read("_isEmpty", data._isEmpty);
    read("_ingredientType", data._ingredientType);
    read("_elementCount", data._elementCount);
    read("_parentId", data._parentId);
    read("_indexFromParent", data._indexFromParent);
    if (!read.IsSound() || data._ingredientType == ::IngredientType::None) return std::nullopt;
    return data;
}

void IngredientBoxData::SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty, ::IngredientType ingredientType,
                                int elementCount, int parentId, int indexFromParent) {
    _pos = MyMath::Math::RoundVector3(pos, 2);
    _angles = MyMath::Math::RoundVector3(angles, 2);
    _isOpen = isOpen;
    _isEmpty = isEmpty;
    _ingredientType = ingredientType;
    _elementCount = elementCount;
    _parentId = parentId;
    _indexFromParent = indexFromParent;
}

std::string IngredientBoxData::ToJson() const {
    const std::string members[] = {Json::ConvertVector3ToJson("_pos", _pos.x, _pos.y, _pos.z),
                                   Json::ConvertVector3ToJson("_angles", _angles.x, _angles.y, _angles.z),
                                   Json::ConvertBoolToJson("_isOpen", _isOpen),
                                   Json::ConvertBoolToJson("_isEmpty", _isEmpty),
                                   Json::ConvertValueToJson("_ingredientType", static_cast<int>(_ingredientType)),
                                   Json::ConvertValueToJson("_elementCount", _elementCount),
                                   Json::ConvertValueToJson("_parentId", _parentId),
                                   Json::ConvertValueToJson("_indexFromParent", _indexFromParent)};
    return fmt::to_string(fmt::join(members, ","));
}

std::string IngredientBoxData::GetJson() const {
    return Json::JsonWrapping(ToJson());
}

std::string IngredientBoxData::GetKeyString() const {
    return Common::Helper::ObjectPool::GetIngredientBoxKey(IngredientCategoryType::Sub, _ingredientType);
}
