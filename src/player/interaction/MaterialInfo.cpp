/*
 * Fills the record at construction; it has no setters, so later tints cannot overwrite these
 * colours.
 */
#include "player/interaction/MaterialInfo.h"

#include "engine/render/Material.h"

MaterialInfo::MaterialInfo(Engine::Material* material, Color baseColor, Color emissionColor, Color outlineColor)
    : _baseColor(baseColor), _emissionColor(emissionColor), _outlineColor(outlineColor), _material(material) {}
