/*
 * Reads and writes the record of a furniture box, adding the furniture type to the members that
 * BoxData handles.
 */
#include "objects/boxes/FurnitureBoxData.h"

#include "core/common/JsonHelper.h"
#include "core/save/RecordReader.h"

using namespace Common::Helper::Json;

std::optional<FurnitureBoxData> FurnitureBoxData::FromJson(std::string_view text) {
    FurnitureBoxData data;
    // The piece inside was paid for: one damaged member is not to lose it.
    const RecordReader read(text, RecordReader::BadMember::IsMissing);
    data.Read(read);
    read("_furnitureType", data._furnitureType);
    // The type is the one member that cannot be done without, since it says which piece to bring
    // out.
    if (!read.IsSound() || data._furnitureType == ::FurnitureType::None) return std::nullopt;
    return data;
}

void FurnitureBoxData::SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty, ::FurnitureType furnitureType) {
    BoxData::SetData(pos, angles, isOpen, isEmpty);
    _furnitureType = furnitureType;
}

std::string FurnitureBoxData::ToJson() const {
    // The type is stored as its number, so renumbering the enum would change what existing records
    // mean.
    return BoxData::ToJson() + "," + ConvertValueToJson("_furnitureType", static_cast<int>(_furnitureType));
}

std::string FurnitureBoxData::GetJson() const {
    return JsonWrapping(ToJson());
}
