/*
 * Adds the packaging type to the fields that the base describes.
 */
#include "objects/boxes/Packaging.h"

#include "engine/assets/Fields.h"

void Packaging::Describe(Fields& fields) {
    PlaceableObject::Describe(fields);
    fields("_type", _type);
}
