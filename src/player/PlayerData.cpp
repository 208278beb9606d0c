/*
 * Binds the tuning values to the field names used for the settings asset; the defaults sit in the
 * header.
 */
#include "player/PlayerData.h"

#include "engine/assets/Fields.h"

void PlayerData::Describe(Fields& fields) {
    fields("_furniturePickupTime", _furniturePickupTime);
    fields("_interactDistance", _interactDistance);
    fields("_speed", _speed);
    fields("_jumpPower", _jumpPower);
    fields("_maxSensitivity", _maxSensitivity);
    fields("_minSensitivity", _minSensitivity);
}
