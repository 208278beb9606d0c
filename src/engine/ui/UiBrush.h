#pragma once

#include <initializer_list>

#include "engine/math/Color.h"
#include "engine/math/Shapes.h"

namespace Engine {

class FontFace;
class Sprite;

/// The look of a rectangle with rounded corners. Lengths are in canvas units.
struct PanelLook {
    Color color;
    float radius = 0;
    float border = 0;
    Color borderColor;
    /// The width over which the edge fades out.
    float blur = 0;
    /// Points this far inside the edge are hidden by something else and need no paint; 0 for none.
    float hiddenBeyond = 0;
};

/// What a `UiPart` paints with, in the units of its own rectangle.
class UiBrush {
public:
    virtual ~UiBrush() = default;

    virtual void Panel(const Rect& area, const PanelLook& look) = 0;
    /// `part` is in fractions of the sprite from its bottom left; `wholeSize` is how large all of it would be.
    virtual void Picture(const Sprite& sprite, const Rect& area, const Rect& part, Vec2 wholeSize, Color color) = 0;
    /// `size` is the em, and `grow` how far the ink spreads beyond the letter's outline.
    virtual void Glyph(FontFace& face, char32_t letter, Vec2 pen, float size, float grow, Color color) = 0;
    /// From now on paints only the points with x * cut.x + y * cut.y + cut.z >= 0 for every cut.
    virtual void SetCuts(std::initializer_list<Vec3> cuts) = 0;
};

} // namespace Engine
