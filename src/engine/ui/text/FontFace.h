#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/math/Math.h"

struct _TTF_Font;

namespace Engine {

/// A glyph as a field of distances to its outline, which stays sharp at any size. 128 lies on the outline.
struct GlyphPicture {
    static constexpr int TexelsPerEm = 48;
    /// How far from the outline, in texels, the field reaches.
    static constexpr int Reach = 7;

    int width = 0;
    int height = 0;
    /// From the pen on the baseline to the top left corner, in ems.
    Vec2 topLeft{0};
    std::vector<uint8_t> distances;
};

/// An open font file. All measures are in ems.
class FontFace {
public:
    explicit FontFace(const std::string& file);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    float Advance(char32_t letter);
    float Kerning(char32_t left, char32_t right);
    float CapitalHeight() const { return _capitalHeight; }
    /// Empty for a letter that leaves no ink.
    GlyphPicture Picture(char32_t letter) const;

private:
    _TTF_Font* _font = nullptr;
    float _capitalHeight = 0;
    std::map<char32_t, float> _advances;
};

} // namespace Engine
