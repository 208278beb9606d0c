/*
 * Reads the box and light colours; the key's direction comes from the object instead.
 */
#include "engine/render/RoomLight.h"

#include "engine/assets/Fields.h"

namespace Engine {

void RoomLight::Describe(Fields& fields) {
    fields("size", size);
    fields("key", rig.key);
    fields("lightFromAbove", rig.above);
    fields("lightFromBelow", rig.below);
}

} // namespace Engine
