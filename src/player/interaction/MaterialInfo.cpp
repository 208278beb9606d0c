#include "player/interaction/MaterialInfo.h"

#include "engine/render/Material.h"

MaterialInfo::MaterialInfo(Engine::Material* material, Color baseColor, Color outlineColor)
    : _baseColor(baseColor), _outlineColor(outlineColor), _material(material) {}
