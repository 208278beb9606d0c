#include "engine/ui/text/TextBlock.h"

#include "engine/ui/text/FontFace.h"

namespace Engine {

TextBlock::TextBlock(const std::vector<RichLetter>& letters, FontFace& face, float maxWidth) : lines(1) {
    // Where the line could end: the last space in it, and how the line stood before that space.
    struct Break {
        size_t index, glyphCount;
        float width;
    };
    Break gap{};

    for (size_t i = 0; i < letters.size(); ++i) {
        Line& line = lines.back();
        const char32_t code = letters[i].code;
        if (code == ' ') gap = {i, line.glyphs.size(), line.width};
        if (code != '\n') {
            if (!line.glyphs.empty()) line.width += face.Kerning(line.glyphs.back().letter.code, code);
            line.glyphs.push_back({letters[i], line.width});
            line.width += face.Advance(code);
            if (line.width <= maxWidth || code == ' ' || gap.glyphCount == 0) continue;
            line.glyphs.resize(gap.glyphCount);
            line.width = gap.width;
            i = gap.index;
        }
        gap = {};
        lines.emplace_back();
    }
    // A final line feed opens no line.
    if (lines.size() > 1 && lines.back().glyphs.empty()) lines.pop_back();
}

Vec2 TextBlock::Size(float lineHeight) const {
    float width = 0;
    for (const Line& line : lines) width = std::max(width, line.width);
    return {width, 1 + lineHeight * static_cast<float>(std::ssize(lines) - 1)};
}

} // namespace Engine
