#pragma once

#include "engine/base/Enum.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiPart.h"

namespace Engine {

/// From the left, from the bottom, or clockwise from the top.
ENGINE_ENUM(ImageFill, None, Horizontal, Vertical, Radial);

/// A sprite, sliced if it has a border; or, without a sprite, a panel with rounded corners, a border and a shadow.
/// It stops fingers even when it is clear, unless it is told not to or switched off.
class Image : public UiPart {
public:
    const Engine::Sprite& Sprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite) { _sprite = sprite; }
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }

    bool IsFilled() const { return _fill != ImageFill::None; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    bool TakesTouches() const { return _takesTouches; }
    void SetTakesTouches(bool takes) { _takesTouches = takes; }
    /// Nothing shows through its rectangle.
    bool IsOpaque() const { return !_sprite && !IsFilled() && _color.a >= 1; }

    /// This image's own copy, for subclasses that paint by its properties; null without one.
    Engine::Material* Material() { return _material ? &*_material : nullptr; }
    const Engine::Material* Material() const { return _material ? &*_material : nullptr; }

    void Adjust(UiNode& node) const override { node.isSolid |= _takesTouches; }
    void Paint(UiBrush& brush, const UiNode& node) const override;
    void Describe(Fields& fields) override;

private:
    struct Shadow {
        Engine::Color color = Engine::Color::Clear();
        Vec2 offset;
        float blur = 0;

        void Describe(Fields& fields);
    };

    void PaintWhole(UiBrush& brush, const UiNode& node) const;
    void PaintPanel(UiBrush& brush, const UiNode& node) const;
    void PaintSlices(UiBrush& brush, Vec2 size) const;

    Engine::Sprite _sprite;
    Engine::Color _color;
    bool _keepAspect = true;
    ImageFill _fill = ImageFill::None;
    float _fillAmount = 1;
    float _radius = 0;
    float _border = 0;
    Engine::Color _borderColor;
    Shadow _shadow;
    /// A darker copy of the panel shows this far below it, like the side of a key.
    float _lip = 0;
    bool _takesTouches = true;
    std::optional<Engine::Material> _material;
};

} // namespace Engine
