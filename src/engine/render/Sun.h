#pragma once

#include "engine/math/Color.h"
#include "engine/render/Drawn.h"

namespace Engine {

/// The light out of doors. It shines along its object's forward, and fades as that turns upwards.
class Sun : public Drawn<Sun> {
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Intensity() const { return _intensity; }

    void Describe(Fields& fields) override;

private:
    Engine::Color _color;
    float _intensity = 0.35f;
};

} // namespace Engine
