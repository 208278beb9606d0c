#pragma once

#include "core/Types.h"

namespace Engine {
class Material;
} // namespace Engine

/// The colours that a renderer's material had before any tint.
class MaterialInfo {
public:
    MaterialInfo(Engine::Material* material, Color baseColor, Color emissionColor, Color outlineColor);

    Color BaseColor() const { return _baseColor; }
    Color EmissionColor() const { return _emissionColor; }
    Color OutlineColor() const { return _outlineColor; }
    /// Null once the renderer is gone.
    Engine::Material* Material() const { return _material; }

private:
    Color _baseColor;
    Color _emissionColor;
    Color _outlineColor;
    Ref<Engine::Material> _material;
};
