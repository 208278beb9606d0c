/*
 * Reads a contact shadow's size, strength, floor height and reach from its data.
 */
#include "engine/render/ContactShadow.h"

#include "engine/assets/Fields.h"

namespace Engine {

void ContactShadow::Describe(Fields& fields) {
    fields("size", size);
    fields("strength", strength);
    fields("floor", floor);
    fields("reach", reach);
}

} // namespace Engine
