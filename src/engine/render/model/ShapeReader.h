#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/model/Surface.h"

namespace Engine {

class Fields;
class Value;

/// The shape of one part of a model, as its data describes it.
struct PartShape {
    Surface surface;
    /// The colours that a lathe's profile names; paint n is the nth of them, paint 0 the part's own.
    std::vector<Value> profileColors;
    /// Above zero for tiles, whose paints are their numbers.
    int tileColumns = 0;
    float tileVariation = 0;
};

/// Takes the shape and its options from the part; none if the part is not a shape. `text` is the part's text, if it
/// has one, after any replacing. Details finer than `tolerance` are left out.
std::optional<PartShape> ReadShape(Fields& part, float tolerance, std::optional<std::string_view> text);

/// The value of a field, or the fallback if the part leaves it out.
template <class T, class Part>
T FieldOr(Part& part, std::string_view name, T fallback) {
    part(name, fallback);
    return fallback;
}

} // namespace Engine
