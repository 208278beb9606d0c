/*
 * Offers the sprite, colour and size to a Fields object by name.
 */
#include "engine/render/WorldSprite.h"

#include "engine/assets/Fields.h"

namespace Engine {

void WorldSprite::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
}

} // namespace Engine
