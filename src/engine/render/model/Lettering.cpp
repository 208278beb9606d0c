/*
 * Turns text into flat geometry. Each character's strokes are read from a table of digits into
 * points on a grid, curves being cut into short straight pieces. The lines are then measured,
 * aligned and laid out in grid units, and every stroke becomes a ribbon of quads with capped ends.
 * Only at the end are all points scaled to the wanted size, since the widest line must be known
 * first.
 */
#include "engine/render/model/Lettering.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace Engine::Shapes {
namespace {

constexpr float GridHeight = 8;
// From baseline to baseline, which leaves 5 units between the capitals of two lines.
constexpr float LineStep = 13;

// After the character come its strokes, parted by '|'. A point is two digits on a grid 8 high; '~' marks the
// control point of a curve.
constexpr std::string_view Glyphs[] = {
    "A003860|1252",
    "B000828~4846~4424|0424~5452~5020|0020",
    "C57~4838~0804~0030~5061",
    "D000828~6864~602000",
    "E48080040|0434",
    "F480800|0434",
    "G57~4838~0804~0030~606444",
    "H0008|5058|0454",
    "I0008",
    "J4842~4020~0002",
    "K0008|5803|2450",
    "L080040",
    "M0008427870",
    "N00085058",
    "O38~6864~6030~0004~0838",
    "P000828~5856~532303",
    "Q38~6864~6030~0004~0838|4260",
    "R000828~5856~542404|2450",
    "S47~3828~0806~0524~5352~5030~1001",
    "T0868|3830",
    "U0803~0030~606368",
    "V083068",
    "W0820466088",
    "X0058|0850",
    "Y083468|3430",
    "Z08580050",
    "028~4844~4020~0004~0828",
    "1062820",
    "206~0828~4846~45230040",
    "307~1828~4846~4424|24~4442~4020~1001",
    "440480252",
    "548080525~4543~4020~1001",
    "638~0803~0020~4042~4525~0503",
    "7084810",
    "824~0406~0828~4846~4424~0402~0020~4042~4424",
    "910~4045~4828~0806~0323~4345",
    ".00",
    ",1100",
    ":01|05",
    "!0803|00",
    "?06~0828~4846~452423|20",
    "'0806",
    "-0434",
    "+0444|2226",
    "&60~1416~1828~4846~4524~0302~0020~5063",
    "$46~3727~0706~0524~4342~4121~1102|2029",
    "/0038",
    "%0058|07|51",
    "#1028|4058|0252|1666",
};

using Stroke = std::vector<Vec2>;

// The width is the largest x of its points, control points included, without the thickness of the
// strokes.
struct Glyph {
    std::vector<Stroke> strokes;
    float width = 0;
};

// Lower case is drawn as capitals. "A003860|1252" gives the strokes (0,0) (3,8) (6,0) and (1,2)
// (5,2), and a width of 6.
Glyph ReadGlyph(char character) {
    if (character == ' ') return {{}, 1.5f};
    const auto capital = static_cast<char>(std::toupper(static_cast<unsigned char>(character)));
    const auto* found = std::ranges::find(Glyphs, capital, [](std::string_view glyph) { return glyph.front(); });
    if (found == std::end(Glyphs)) throw std::invalid_argument(std::string("there is no letter '") + character + "'");

    // Starts with one empty stroke, for the first point to go into.
    Glyph glyph{{Stroke()}};
    size_t at = 1;
    const auto readPoint = [&] {
        at += 2;
        const Vec2 point((*found)[at - 2] - '0', (*found)[at - 1] - '0');
        glyph.width = std::max(glyph.width, point.x);
        return point;
    };
    while (at < found->size()) {
        Stroke& stroke = glyph.strokes.back();
        if ((*found)[at] == '|') {
            ++at;
            glyph.strokes.emplace_back();
        } else if ((*found)[at] == '~') {
            ++at;
            // The declarations run left to right, so the control point is read before the end. The
            // curve starts at the stroke's last point, so '~' cannot open a stroke.
            const Vec2 from = stroke.back(), control = readPoint(), to = readPoint();
            // A quadratic curve in three pieces; its start is already in the stroke.
            for (const float t : {1 / 3.0f, 2 / 3.0f, 1.0f}) {
                stroke.push_back(glm::mix(glm::mix(from, control, t), glm::mix(control, to, t), t));
            }
        } else {
            stroke.push_back(readPoint());
        }
    }
    return glyph;
}

// A quarter turn anticlockwise: (1, 0) becomes (0, 1).
Vec3 LeftOf(Vec2 direction) {
    return {-direction.y, direction.x, 0};
}

// A trapezium from the full stroke width down to 65% of it, one radius further out. Its corners
// run clockwise seen from -z.
void AddCap(Surface& surface, Vec3 at, Vec2 outwards, float radius) {
    const Vec3 left = LeftOf(outwards) * radius, tip = Vec3(outwards, 0) * radius;
    surface.Add({at + left, at + left * 0.65f + tip, at - left * 0.65f + tip, at - left});
}

/// A ribbon that bends through gentle turns; its ends and its sharp corners are rounded off.
void AddStroke(Surface& surface, const Stroke& stroke, Vec2 origin, float radius, bool squareEnds) {
    const auto point = [&](size_t i) { return Vec3(origin + stroke[i], 0); };
    // Neighbouring points must differ, or this divides by zero.
    const auto heading = [&](size_t i) { return glm::normalize(stroke[i + 1] - stroke[i]); };
    // A lone point is a dot: two caps back to back, a little wider than a stroke. The loop below
    // then has nothing to do.
    if (stroke.size() == 1) {
        for (const float side : {-1.0f, 1.0f}) AddCap(surface, point(0), {0, side}, radius * 1.25f);
    }
    for (size_t i = 0; i + 1 < stroke.size(); ++i) {
        const Vec2 along = heading(i);
        const auto edge = [&](size_t end, Vec2 other, float outwards) {
            // Turns below about 57 degrees get a mitre. Both neighbours compute the same edge, so
            // the ribbon has no gap; at 45 degrees it is 1.08 radii long. The missing neighbour at
            // a stroke's end is a zero vector, which fails this test and leads to a cap.
            if (glm::dot(along, other) > 0.55f) return LeftOf(along + other) * radius / (1 + glm::dot(along, other));
            if (squareEnds) return LeftOf(along) * radius;
            AddCap(surface, point(end), along * outwards, radius);
            return LeftOf(along) * radius;
        };
        const Vec3 start = edge(i, i > 0 ? heading(i - 1) : Vec2(0), -1);
        const Vec3 end = edge(i + 1, i + 2 < stroke.size() ? heading(i + 1) : Vec2(0), 1);
        surface.Add({point(i) + start, point(i + 1) + end, point(i + 1) - end, point(i) - start});
    }
}

} // namespace

Surface Lettering(std::string_view text, LetterStyle style) {
    const float radius = style.weight * GridHeight / 2;
    // Leaves 1.1 units clear between the outer edges of neighbouring letters.
    const float spacing = 2 * radius + 1.1f;
    // There is at least one line even for empty text, so the count less one below cannot wrap
    // around.
    std::vector<std::vector<Glyph>> lines(1);
    for (const char character : text) {
        if (character == '\n') {
            lines.emplace_back();
        } else {
            lines.back().push_back(ReadGlyph(character));
        }
    }

    Surface surface;
    float widest = 0;
    // Centres the block on the origin: one line has its baseline at -4, two have theirs at 2.5 and
    // -10.5.
    float y = (static_cast<float>(lines.size() - 1) * LineStep - GridHeight) / 2;
    for (const std::vector<Glyph>& line : lines) {
        // Takes off the spacing that the last letter adds too much. At the default weight "AB" is
        // 6 + 5 + 2.38 + 1.28 = 14.66 units wide.
        float width = 2 * radius - spacing;
        for (const Glyph& glyph : line) width += glyph.width + spacing;
        widest = std::max(widest, width);
        float x = radius - width * style.align;
        for (const Glyph& glyph : line) {
            for (const Stroke& stroke : glyph.strokes) AddStroke(surface, stroke, {x, y}, radius, style.squareEnds);
            x += glyph.width + spacing;
        }
        y -= LineStep;
    }
    // The thickness of the strokes counts towards the height: 0.1 / 9.28 by default.
    float scale = style.size / (GridHeight + 2 * radius);
    // Shrinks height and width alike, so the letters keep their proportions.
    if (style.maxWidth > 0 && widest * scale > style.maxWidth) scale = style.maxWidth / widest;
    for (Vec3& point : surface.Points()) point *= scale;
    return surface;
}

} // namespace Engine::Shapes
