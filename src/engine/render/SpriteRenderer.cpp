/*
 * Offers the sprite, its colour and its size to a Fields object by name.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/Fields.h"

namespace Engine {

void SpriteRenderer::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
}

} // namespace Engine
