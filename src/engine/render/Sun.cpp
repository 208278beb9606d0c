/*
 * Offers the light's colour and intensity to a Fields object by name.
 */
#include "engine/render/Sun.h"

#include "engine/assets/Fields.h"

namespace Engine {

void Sun::Describe(Fields& fields) {
    fields("color", _color);
    fields("intensity", _intensity);
}

} // namespace Engine
