#pragma once

#include <string_view>

#include "engine/render/model/Surface.h"

namespace Engine::Shapes {

struct LetterStyle {
    float size = 0.1f;       ///< Height of a capital.
    float weight = 0.16f;    ///< Width of a stroke, as a fraction of the size.
    float maxWidth = 0;      ///< 0 for no limit.
    float align = 0.5f;      ///< 0 starts the lines at the origin, 1 ends them there.
    bool squareEnds = false; ///< Half the triangles, for text too small to tell.
};

/// Flat sign-writer's capitals facing -z. Throws std::invalid_argument for a character it has no strokes for.
Surface Lettering(std::string_view text, LetterStyle style);

} // namespace Engine::Shapes
