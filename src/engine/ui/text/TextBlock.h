#pragma once

#include "engine/ui/text/RichText.h"

namespace Engine {

class FontFace;

/// A text broken into lines and measured. All lengths are in ems.
struct TextBlock {
    struct Glyph {
        RichLetter letter;
        /// From the start of its line.
        float x = 0;
    };
    struct Line {
        std::vector<Glyph> glyphs;
        float width = 0;
    };

    TextBlock() = default;
    /// Breaks at line feeds, and at spaces to stay within `maxWidth`. A longer word is not cut.
    TextBlock(const std::vector<RichLetter>& letters, FontFace& face, float maxWidth);

    /// One em for the first line, and `lineHeight` for each further one.
    Vec2 Size(float lineHeight) const;

    std::vector<Line> lines;
};

} // namespace Engine
