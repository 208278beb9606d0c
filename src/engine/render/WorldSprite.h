#pragma once

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Roster.h"
#include "engine/render/Sprite.h"

namespace Engine {

/// An unlit picture in the world, read from its object's -z side and seen from both.
class WorldSprite : public Renderer {
public:
    Engine::Sprite Sprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite) { _sprite = sprite; }
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    /// In metres.
    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { _size = size; }

    Bounds LocalBounds() const override { return {Vec3(0), Vec3(_size, 0)}; }
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { _roster.Join(this); }
    void OnDisable() override { _roster.Leave(); }

private:
    Engine::Sprite _sprite;
    Engine::Color _color;
    Vec2 _size{1};
    Roster<WorldSprite> _roster;
};

} // namespace Engine
