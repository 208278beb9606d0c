#pragma once

#include <vector>

#include "engine/math/Color.h"

namespace Engine {

class Value;

/// Colours along a scale. In data: one colour, or `[[0, "navy"], [0.5, "sky"]]` in rising order.
class Gradient {
public:
    /// The end colours hold beyond the ends; white if there are none.
    Color Evaluate(float at) const;

    friend void Read(const Value& value, Gradient& gradient);

private:
    struct Stop {
        float at;
        Color color;
    };

    std::vector<Stop> _stops;
};

} // namespace Engine
