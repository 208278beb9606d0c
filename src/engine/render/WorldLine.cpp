/*
 * Offers the line's points, width, colour and dash length to a Fields object by name.
 */
#include "engine/render/WorldLine.h"

#include "engine/assets/Fields.h"

namespace Engine {

void WorldLine::Describe(Fields& fields) {
    fields("points", _points);
    fields("width", width);
    fields("color", color);
    fields("dash", dash);
}

} // namespace Engine
