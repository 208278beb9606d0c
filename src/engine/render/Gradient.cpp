/*
 * Keeps colour stops sorted by place, which `Read` enforces and the binary search in `Evaluate`
 * relies on.
 */
#include "engine/render/Gradient.h"

#include "engine/assets/Fields.h"

namespace Engine {

Color Gradient::Evaluate(float at) const {
    if (_stops.empty()) return Color::White();
    // Finds the first stop strictly beyond `at`, so the two places blended below always differ.
    // With stops at 0 and 0.5, 0.25 blends halfway; where two stops share a place, the later wins.
    const auto next = std::ranges::upper_bound(_stops, at, {}, &Stop::at);
    if (next == _stops.begin()) return next->color;
    const Stop& last = *(next - 1);
    return next == _stops.end() ? last.color : Lerp(last.color, next->color, InverseLerp(last.at, next->at, at));
}

void Read(const Value& value, Gradient& gradient) {
    gradient._stops.clear();
    if (!value.IsList()) return gradient._stops.push_back({0, value.As<Color>()});
    for (const Value& stop : value.AsList()) {
        const auto pair = stop.AsList();
        if (pair.size() != 2) stop.Fail("expected a place and a colour");
        if (!gradient._stops.empty() && pair[0].AsFloat() < gradient._stops.back().at) stop.Fail("it is out of order");
        gradient._stops.push_back({pair[0].AsFloat(), pair[1].As<Color>()});
    }
}

} // namespace Engine
