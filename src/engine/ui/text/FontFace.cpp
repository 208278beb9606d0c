/*
 * Measures letters with SDL_ttf and turns them into distance fields. Picture renders a letter at
 * four times the texel density, finds the points where its coverage crosses one half, and spreads
 * the distances from these over a padded grid. The coverage then decides which side of the outline
 * a texel is on. Pixels, texels and ems are all in use here: 4 pixels make a texel and 192 an em.
 */
#include "engine/ui/text/FontFace.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Error.h"

namespace Engine {
namespace {

constexpr int Oversampling = 4;
constexpr float PixelsPerEm = GlyphPicture::TexelsPerEm * Oversampling;
constexpr int Reach = GlyphPicture::Reach;

/// How much of a pixel the rendered letter covers, from 0 to 255.
int Coverage(const SDL_Surface& surface, int x, int y) {
    // Anything outside the surface is blank, which lets callers look past its edges.
    if (x < 0 || y < 0 || x >= surface.w || y >= surface.h) return 0;
    return static_cast<const uint8_t*>(surface.pixels)[y * surface.pitch + x];
}

/// The places between neighbouring pixels where the coverage passes one half, in texels.
std::vector<Vec2> OutlinePoints(const SDL_Surface& surface) {
    std::vector<Vec2> points;
    // Starting at -1 finds the outline of ink that touches the left or top edge; the look one step
    // ahead does the same at the right and bottom.
    for (int y = -1; y < surface.h; ++y) {
        for (int x = -1; x < surface.w; ++x) {
            const int here = Coverage(surface, x, y);
            for (const glm::ivec2& step : {glm::ivec2(1, 0), glm::ivec2(0, 1)}) {
                const int there = Coverage(surface, x + step.x, y + step.y);
                if ((here > 127) == (there > 127)) continue;
                // Linear between the two pixel centres: from 55 to 255 the crossing is at 72.5 /
                // 200 = 0.3625 of the step. The two values lie on opposite sides of one half, so
                // the divisor is never zero.
                const float share = (127.5f - float(here)) / float(there - here);
                points.push_back((Vec2(x, y) + 0.5f + Vec2(step) * share) / float(Oversampling));
            }
        }
    }
    return points;
}

/// For each texel of a grid whose first corner is `origin`, the squared distance to the nearest point.
std::vector<float> SquaredDistances(const std::vector<Vec2>& points, glm::ivec2 origin, glm::ivec2 size) {
    // Starts at the greatest distance the field can express, so texels that no point reaches keep
    // that limit.
    std::vector<float> nearest(size_t(size.x) * size.y, float(Reach * Reach));
    for (const Vec2& point : points) {
        // Shifted by half a texel, so that whole numbers are texel centres.
        const Vec2 at = point - Vec2(origin) - 0.5f;
        const glm::ivec2 first = glm::max(glm::ivec2(at) - Reach, 0);
        const glm::ivec2 last = glm::min(glm::ivec2(at) + Reach, size - 1);
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const float dx = float(x) - at.x;
                const float dy = float(y) - at.y;
                float& best = nearest[size_t(y) * size.x + x];
                best = std::min(best, dx * dx + dy * dy);
            }
        }
    }
    return nearest;
}

} // namespace

FontFace::FontFace(const std::string& file) {
    if (TTF_Init() != 0) throw Error(std::string("cannot start the font library: ") + TTF_GetError());
    _font = TTF_OpenFont(file.c_str(), int(PixelsPerEm));
    if (!_font) {
        // The destructor does not run when a constructor throws, so the start above is undone
        // here.
        TTF_Quit();
        throw Error("cannot open the font " + file);
    }
    TTF_SetFontHinting(_font, TTF_HINTING_NONE);
    int top = 0;
    // The top of an H above the baseline serves as the height of capitals.
    TTF_GlyphMetrics32(_font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    _capitalHeight = float(top) / PixelsPerEm;
}

FontFace::~FontFace() {
    // The font has to be closed while the library is still running.
    TTF_CloseFont(_font);
    TTF_Quit();
}

float FontFace::Advance(char32_t letter) {
    // Asks the library once per letter. A letter that it gives no measure for keeps an advance of
    // 0.
    const auto [entry, isNew] = _advances.try_emplace(letter);
    if (isNew) {
        int advance = 0;
        TTF_GlyphMetrics32(_font, letter, nullptr, nullptr, nullptr, nullptr, &advance);
        entry->second = float(advance) / PixelsPerEm;
    }
    return entry->second;
}

float FontFace::Kerning(char32_t left, char32_t right) {
    return float(TTF_GetFontKerningSizeGlyphs32(_font, left, right)) / PixelsPerEm;
}

GlyphPicture FontFace::Picture(char32_t letter) const {
    // On black, the index of each pixel of this 8-bit surface is its coverage.
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        TTF_RenderGlyph32_Shaded(_font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}), SDL_FreeSurface);
    // A failed rendering takes the same way out as a letter without ink: no outline, and an empty
    // picture.
    const std::vector<Vec2> outline = surface ? OutlinePoints(*surface) : std::vector<Vec2>();
    if (outline.empty()) return {};

    Vec2 low = outline.front();
    Vec2 high = low;
    for (const Vec2& point : outline) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Leaves `Reach` texels round the outline for the field to fall off in. An outline from 2.3 to
    // 30.6 gives an origin of 2 - 7 = -5 and a size of 31 + 7 + 5 = 43.
    const glm::ivec2 origin = glm::ivec2(glm::floor(low)) - Reach;
    const glm::ivec2 size = glm::ivec2(glm::ceil(high)) + Reach - origin;
    const std::vector<float> nearest = SquaredDistances(outline, origin, size);

    // The surface grows to the left and upwards for a letter that overhangs the pen or the line.
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(_font, letter, &left, nullptr, nullptr, &top, nullptr);
    const Vec2 pen(std::max(0, -left), std::max(top, TTF_FontAscent(_font)));
    // From texels to pixels, then relative to the pen, then to ems. Rows count downwards but
    // `topLeft` upwards, hence the changed sign below: row 12 with the pen at 180 gives -168 /
    // 192, stored as 0.875.
    const Vec2 corner = (Vec2(origin * Oversampling) - pen) / PixelsPerEm;

    GlyphPicture picture{size.x, size.y, {corner.x, -corner.y}, {}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // With 4 pixels to a texel its centre is a corner shared by four pixels. Their
            // coverage adds up to at most 1020, so more than 510 means inside.
            const glm::ivec2 pixel = (origin + glm::ivec2(x, y)) * Oversampling + Oversampling / 2;
            const int around = Coverage(*surface, pixel.x, pixel.y) + Coverage(*surface, pixel.x - 1, pixel.y) +
                               Coverage(*surface, pixel.x, pixel.y - 1) + Coverage(*surface, pixel.x - 1, pixel.y - 1);
            const float distance = std::sqrt(nearest[size_t(y) * size.x + x]) / Reach;
            // The distance is at most 1 here, so the result fits a byte. At 3.5 texels it is 191
            // inside and 64 outside; on the outline it rounds to 128.
            picture.distances.push_back(uint8_t(std::lround(127.5f + 127.5f * (around > 510 ? distance : -distance))));
        }
    }
    return picture;
}

} // namespace Engine
