/*
 * Binds the look limits to the field names used for the settings asset; every default is off or
 * zero.
 */
#include "player/camera/PlayerCameraData.h"

#include "engine/assets/Fields.h"

void PlayerCameraData::Describe(Fields& fields) {
    fields("_freezeX", _freezeX);
    fields("_freezeY", _freezeY);
    fields("_freezeZ", _freezeZ);
    fields("_xAxisLimitation", _xAxisLimitation);
    fields("_yAxisLimitation", _yAxisLimitation);
    fields("_zAxisLimitation", _zAxisLimitation);
}
