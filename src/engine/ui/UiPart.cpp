/*
 * Does the flat geometry behind layout and hit tests, and reads places and margins from data.
 */
#include "engine/ui/UiPart.h"

#include <limits>

#include "engine/assets/Fields.h"
#include "engine/base/Text.h"

namespace Engine {

// Solves offset = right * x + up * y for x and y by Cramer's rule; `area` is the determinant,
// which nears 0 when the two steps are parallel or vanish.
Vec2 UiFrame::Undo(Vec2 point) const {
    const float area = right.x * up.y - right.y * up.x;
    if (std::abs(area) < 1e-12f) return Vec2(std::numeric_limits<float>::max());
    const Vec2 offset = point - origin;
    return Vec2(offset.x * up.y - offset.y * up.x, right.x * offset.y - right.y * offset.x) / area;
}

// Sums what both sides reach along each axis, so a 2 by 1 rectangle after a quarter turn gets a 1
// by 2 box.
Rect UiFrame::Around(const Rect& local) const {
    const Vec2 size = glm::abs(right * local.size.x) + glm::abs(up * local.size.y);
    return {Apply(local.Center()) - size * 0.5f, size};
}

bool UiNode::Contains(Vec2 point) const {
    return (!clip || clip->Contains(point)) && Rect{{}, size}.Contains(frame.Undo(point));
}

// Starts at the centre and lets each word move one axis: "top-left" gives (0, 1), while "fill"
// moves neither.
void Read(const Value& value, UiAlign& result) {
    if (!value.IsString()) return Read(value, result.at);
    result = {};
    for (std::string_view word : Split(value.AsString(), '-')) {
        if (word == "left" || word == "right")
            result.at.x = word == "right" ? 1 : 0;
        else if (word == "bottom" || word == "top")
            result.at.y = word == "top" ? 1 : 0;
        else if (word != "center" && word != "fill")
            value.Fail("there is no place '" + value.AsString() + "'");
    }
}

void Read(const Value& value, UiMargin& result) {
    if (value.IsList() && value.AsList().size() == 4) {
        const Vec4 sides = value.As<Vec4>();
        result = {{sides.x, sides.y}, {sides.z, sides.w}};
    } else {
        result.low = result.high = value.As<Vec2>();
    }
}

} // namespace Engine
