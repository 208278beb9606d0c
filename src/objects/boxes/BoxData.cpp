/*
 * Holds the pose and the two flags of a box record, and reads and writes them as JSON members.
 */
#include "objects/boxes/BoxData.h"

#include "core/common/JsonHelper.h"
#include "core/common/MyMath.h"
#include "core/save/RecordReader.h"

using namespace Common::Helper::Json;

void BoxData::SetData(Vec3 pos, Vec3 angles, bool isOpen, bool isEmpty) {
    _pos = MyMath::Math::RoundVector3(pos, 2);
    _angles = MyMath::Math::RoundVector3(angles, 2);
    _isOpen = isOpen;
    _isEmpty = isEmpty;
}

void BoxData::Read(const RecordReader& read) {
    read("_pos", _pos);
    read("_angles", _angles);
    read("_isOpen", _isOpen);
    read("_isEmpty", _isEmpty);
}

std::string BoxData::ToJson() const {
    // The keys must match those in Read, or saved values would not be found again. Whoever builds
    // the whole record adds the braces.
    return ConvertVector3ToJson("_pos", _pos.x, _pos.y, _pos.z) + "," +
           ConvertVector3ToJson("_angles", _angles.x, _angles.y, _angles.z) + "," +
           ConvertBoolToJson("_isOpen", _isOpen) + "," + ConvertBoolToJson("_isEmpty", _isEmpty);
}
