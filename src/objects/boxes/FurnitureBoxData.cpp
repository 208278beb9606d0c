#include "objects/boxes/FurnitureBoxData.h"

#include "core/common/JsonHelper.h"
#include "core/common/MyMath.h"
#include "core/save/RecordReader.h"

using namespace Common::Helper::Json;

std::optional<FurnitureBoxData> FurnitureBoxData::FromJson(std::string_view text) {
    FurnitureBoxData data;
    const RecordReader read(text);
    read("_pos", data._pos);
    read("_angles", data._angles);
    read("_isOpen", data._isOpen);
    read("_isEmpty", data._isEmpty);
    read("_furnitureType", data._furnitureType);
    if (!read.IsSound() || data._furnitureType == ::FurnitureType::None) return std::nullopt;
    return data;
}

void FurnitureBoxData::SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty, ::FurnitureType furnitureType) {
    _pos = MyMath::Math::RoundVector3(pos, 2);
    _angles = MyMath::Math::RoundVector3(angles, 2);
    _isOpen = isOpen;
    _isEmpty = isEmpty;
    _furnitureType = furnitureType;
}

std::string FurnitureBoxData::ToJson() const {
    return ConvertVector3ToJson("_pos", _pos.x, _pos.y, _pos.z) + "," +
           ConvertVector3ToJson("_angles", _angles.x, _angles.y, _angles.z) + "," +
           ConvertBoolToJson("_isOpen", _isOpen) + "," + ConvertBoolToJson("_isEmpty", _isEmpty) + "," +
           ConvertValueToJson("_furnitureType", static_cast<int>(_furnitureType));
}

std::string FurnitureBoxData::GetJson() const {
    return JsonWrapping(ToJson());
}
