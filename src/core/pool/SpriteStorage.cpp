/*
 * Finds sprites by id through a map that is filled from the described list on first lookup.
 */
#include "core/pool/SpriteStorage.h"

#include "engine/assets/Fields.h"

void SpriteStorage::SpriteSrc::Describe(Fields& fields) {
    fields.Required("spriteFile", spriteFile);
    fields.Required("spriteId", spriteId);
}

void SpriteStorage::Describe(Fields& fields) {
    fields("spriteSrcs", spriteSrcs);
}

Engine::Sprite SpriteStorage::Get(SpriteId id) const {
    // When an id is listed twice, emplace keeps the first row.
    if (dicSprites.empty())
        for (const SpriteSrc& source : spriteSrcs) dicSprites.emplace(source.spriteId, source.spriteFile);
    const auto found = dicSprites.find(id);
    return found == dicSprites.end() ? Engine::Sprite() : found->second;
}
