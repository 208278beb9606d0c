/*
 * Binds a navigation area's kind and box to its data fields.
 */
#include "engine/nav/NavArea.h"

#include "engine/assets/Fields.h"

namespace Engine {

void NavArea::Describe(Fields& fields) {
    fields("kind", _kind);
    fields("center", _center);
    fields("size", _size);
}

} // namespace Engine
