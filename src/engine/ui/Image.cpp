/*
 * Paints a rectangle as a plain sprite, a sliced one or a panel. `Paint` turns a partial fill into
 * cuts and runs `PaintWhole` under them, so the three kinds need not know about filling. Positions
 * count from the lower left corner, with y upwards.
 */
#include "engine/ui/Image.h"

#include "engine/assets/Fields.h"
#include "engine/ui/UiBrush.h"

namespace Engine {
namespace {

constexpr Color LipShade{0.72f, 0.66f, 0.62f, 1};

/// Keeps what lies clockwise, by up to half a turn, of the clock hand that has gone round by `turns`.
Vec3 ClockwiseOf(Vec2 center, float turns) {
    // A cut keeps the points where x and y times its first two numbers, plus the third, are
    // positive. At 0 turns that is the right half, at 0.25 the lower one.
    const Vec2 normal(std::cos(turns * 2 * Pi), -std::sin(turns * 2 * Pi));
    return {normal, -glm::dot(normal, center)};
}

} // namespace

void Image::Paint(UiBrush& brush, const UiNode& node) const {
    if (!IsFilled() || _fillAmount >= 1) return PaintWhole(brush, node);
    if (_fillAmount <= 0) return;

    auto paintWithin = [&](std::initializer_list<Vec3> cuts) {
        brush.SetCuts(cuts);
        PaintWhole(brush, node);
        // Cleared so that the cuts do not carry over to what is painted next.
        brush.SetCuts({});
    };
    // A width of 200 filled to 0.25 keeps x below 50.
    if (_fill == ImageFill::Horizontal) return paintWithin({{-1, 0, node.size.x * _fillAmount}});
    if (_fill == ImageFill::Vertical) return paintWithin({{0, -1, node.size.y * _fillAmount}});
    const Vec2 center = node.size * 0.5f;
    // Two cuts together bound at most half a turn, so a larger fill is painted in two goes. At
    // 0.75 that is the right half, then the lower left quarter.
    if (_fillAmount > 0.5f) paintWithin({ClockwiseOf(center, 0)});
    paintWithin({ClockwiseOf(center, _fillAmount > 0.5f ? 0.5f : 0), -ClockwiseOf(center, _fillAmount)});
}

void Image::PaintWhole(UiBrush& brush, const UiNode& node) const {
    if (!_sprite) return PaintPanel(brush, node);
    if (_sprite.Border() != Vec4(0)) return PaintSlices(brush, node.size);
    const Vec2 ratio = node.size / _sprite.Size();
    // The smaller ratio keeps the whole sprite inside: 50 by 50 in 200 by 100 becomes 100 by 100,
    // centred.
    const Vec2 size = _keepAspect ? _sprite.Size() * std::min(ratio.x, ratio.y) : node.size;
    brush.Picture(_sprite, {(node.size - size) * 0.5f, size}, {{}, {1, 1}}, size, _color);
}

void Image::PaintPanel(UiBrush& brush, const UiNode& node) const {
    const bool opaque = _color.a * node.tint.a >= 1;
    // What lies beneath stays where it is while a pressed panel sinks onto it.
    auto paintBeneath = [&](Vec2 offset, Engine::Color color, float blur) {
        // An opaque panel covers the middle of what is beneath it, further in the less the two are
        // shifted apart; a translucent one hides nothing.
        const float hiddenBeyond = opaque ? glm::length(offset - node.nudge) + 2 : 0;
        brush.Panel({offset - node.nudge, node.size},
                    {.color = color, .radius = _radius, .blur = blur, .hiddenBeyond = hiddenBeyond});
    };
    // Painted from back to front: shadow, lip, panel. The shadow's offset counts from the foot of
    // the lip.
    paintBeneath(_shadow.offset - Vec2(0, _lip), _shadow.color, _shadow.blur);
    if (_lip > 0) paintBeneath({0, -_lip}, (_border > 0 ? _borderColor : _color) * LipShade, 0);
    brush.Panel({{}, node.size}, {.color = _color, .radius = _radius, .border = _border, .borderColor = _borderColor});
}

void Image::PaintSlices(UiBrush& brush, Vec2 size) const {
    const Vec4 border = _sprite.Border();
    const Vec2 low(border.x, border.y), high(border.z, border.w);
    // At least 1, since an axis without a border would divide by zero.
    const Vec2 room = size / glm::max(low + high, Vec2(1));
    // Corners shrink only when they do not fit: borders of 20 and 20 in a width of 30 become 15
    // each, with no middle left.
    const float scale = std::min({1.0f, room.x, room.y});
    const Vec2 lines[] = {{}, low * scale, size - high * scale, size};
    // The same four lines as shares of the sprite, so each cell stretches its own part.
    const Vec2 parts[] = {{}, low / _sprite.Size(), 1.0f - high / _sprite.Size(), {1, 1}};
    auto cell = [](const Vec2* marks, int x, int y) {
        const Vec2 corner(marks[x].x, marks[y].y);
        return Rect{corner, Vec2(marks[x + 1].x, marks[y + 1].y) - corner};
    };
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            brush.Picture(_sprite, cell(lines, x, y), cell(parts, x, y), _sprite.Size(), _color);
}

void Image::Shadow::Describe(Fields& fields) {
    fields("color", color);
    fields("offset", offset);
    fields("blur", blur);
}

void Image::Describe(Fields& fields) {
    fields("sprite", _sprite);
    fields("color", _color);
    fields("keepAspect", _keepAspect);
    fields("fill", _fill);
    fields("fillAmount", _fillAmount);
    fields("radius", _radius);
    fields("border", _border);
    fields("borderColor", _borderColor);
    fields("shadow", _shadow);
    fields("lip", _lip);
    fields("takesTouches", _takesTouches);
    fields("material", _material);
}

} // namespace Engine
