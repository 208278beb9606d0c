/*
 * Turns the shape keys of a part into surfaces. ReadShape finds the key and calls the reader for
 * it, which checks the numbers, takes the further keys that belong to the shape and hands them to
 * a builder in Shapes. The tolerance goes along so that bevels, rounded corners and sides too fine
 * to be seen are left out. The result is still about the part's own origin; bending, colours and
 * placement are up to the caller.
 */
#include "engine/render/model/ShapeReader.h"

#include "engine/assets/Fields.h"
#include "engine/render/model/Lettering.h"
#include "engine/render/model/Shapes.h"

namespace Engine {
namespace {

using Shapes::ProfileArc;
using Shapes::ProfilePoint;

std::vector<Value> Entries(const Value& value, size_t least, size_t most = SIZE_MAX) {
    auto entries = value.AsList();
    if (entries.size() < least) value.Fail("expected at least " + std::to_string(least) + " entries");
    if (entries.size() > most) value.Fail("expected at most " + std::to_string(most) + " entries");
    return entries;
}

// The fallback is not checked against the range, so ReadTurning can pass 0 for "not given", which
// some readers replace by a number that suits the radius.
int ReadSides(Fields& part, std::string_view name, int fallback) {
    const auto given = part.Take(name);
    if (given && (given->AsInt() < 2 || given->AsInt() > 256)) given->Fail("expected 2 to 256 sides");
    return given ? given->AsInt() : fallback;
}

/// A bevel or a rounded corner strays from the sharp edge by about two fifths of its size.
float IfItShows(float rounding, float tolerance) {
    // With a tolerance of 0.005, a rounding of 0.02 stays (0.008) and one of 0.012 goes (0.0048).
    // With a tolerance of 0 whatever is above zero stays.
    return rounding * 0.4f > tolerance ? rounding : 0;
}

Shapes::Turning ReadTurning(Fields& part, float tolerance) {
    Shapes::Turning turning{
        .sides = ReadSides(part, "sides", 0), .arc = FieldOr(part, "arc", 360.0f), .tolerance = tolerance};
    if (const auto wave = part.Take("wave")) {
        const auto numbers = Entries(*wave, 2, 3);
        for (int i = 0; i < std::ssize(numbers); ++i) turning.wave[i] = numbers[i].AsFloat();
    }
    return turning;
}

PartShape ReadBox(const Value& value, Fields& part, float tolerance) {
    // A list whose first entry is a list holds two opposite corners; otherwise the value is a
    // size, centred on the origin. The corners may come in either order, as the size is made
    // positive.
    const bool byCorners = value.IsList() && Entries(value, 2, 3).front().IsList();
    const auto corners =
        byCorners ? value.As<std::array<Vec3, 2>>() : std::array{value.As<Vec3>() / -2.0f, value.As<Vec3>() / 2.0f};
    const Vec3 size = glm::abs(corners[1] - corners[0]);
    // A box 0.03 thick gets 0.006, and from 0.06 up the bevel stays at 0.012, so thin boxes keep
    // most of their flat sides.
    const float usualBevel = std::min(0.012f, 0.2f * std::min({size.x, size.y, size.z}));
    Shapes::BoxEdges edges{.bevel = FieldOr(part, "bevel", usualBevel), .corner = FieldOr(part, "corner", 0.0f)};
    if (const auto round = part.Take("round")) edges = {round->AsFloat(), 2, edges.corner};
    // `round` asks for a bevel in two steps, but the second is kept only if the bevel is more than
    // ten times the tolerance.
    edges = {IfItShows(edges.bevel, tolerance), edges.bevel > 10 * tolerance ? edges.bevelSteps : 1,
             IfItShows(edges.corner, tolerance)};
    Surface surface = Shapes::Box(size, edges);
    if (const auto omit = part.Take("omit")) {
        const std::string& sides = omit->AsString();
        for (size_t i = 0; i < sides.size(); i += 2) {
            // With an odd number of letters this reads the string's closing zero, which gives a
            // negative axis and so the error below.
            const int axis = sides[i + 1] - 'x';
            if ((sides[i] != '+' && sides[i] != '-') || axis < 0 || axis > 2)
                omit->Fail("expected sides such as \"-y+z\"");
            Vec3 direction;
            direction[axis] = sides[i] == '+' ? 1 : -1;
            surface.RemoveFacing(direction);
        }
    }
    // The box was built about the origin and is moved to the middle of its corners here.
    for (Vec3& point : surface.Points()) point += (corners[0] + corners[1]) / 2.0f;
    return {surface};
}

PartShape ReadCylinder(const Value& value, Fields& part, float tolerance) {
    const auto numbers = Entries(value, 2, 3);
    // The next to last number is the top radius: with two numbers it is the first one again, a
    // straight cylinder, and with three the second.
    const float bottom = numbers[0].AsFloat(), top = numbers[numbers.size() - 2].AsFloat();
    const float half = numbers.back().AsFloat() / 2,
                bevel = std::min(IfItShows(FieldOr(part, "bevel", 0.0f), tolerance), half);
    // How far the radius changes over the height of the bevel, so that the side keeps its slope.
    // Radii 1 and 0.5, height 2 and bevel 0.1 give -0.025: the side runs from 0.975 at y = -0.9 to
    // 0.525 at y = 0.9.
    const float lean = half > 0 ? (top - bottom) * bevel / (2 * half) : 0;
    Surface surface = Shapes::Lathe({{0, -half},
                                     {std::max(bottom - bevel, 0.0f), -half},
                                     {bottom + lean, bevel - half},
                                     {top - lean, half - bevel},
                                     {std::max(top - bevel, 0.0f), half},
                                     {0, half}},
                                    ReadTurning(part, tolerance));
    surface.keepsFacesFlat = true;
    return {surface};
}

PartShape ReadEllipsoid(const Value& value, Fields& part, float tolerance, bool upperHalf) {
    const Vec3 radii = value.As<Vec3>();
    if (radii.x <= 0) value.Fail("expected a radius above zero");
    const Shapes::Turning turning = ReadTurning(part, tolerance);
    // The rings follow the sides, so that facets are about as high as they are wide: 12 sides give
    // a sphere 6 steps from pole to pole and a dome 3.
    const int sides = turning.sides > 0 ? turning.sides : Shapes::SidesFor(radii.x);
    auto profile = upperHalf ? ProfileArc({}, radii, 0, 90, std::clamp((sides + 1) / 4, 2, 6))
                             : ProfileArc({}, radii, -90, 90, std::clamp((sides + 1) / 2, 2, 12));
    // A point on the axis closes the dome with a flat base.
    if (upperHalf) profile.insert(profile.begin(), {0, 0});
    Surface surface = Shapes::Lathe(profile, turning);
    // The lathe turns a circle of radius x, which is stretched to the depth here. That is why a
    // radius x of zero is refused above.
    for (Vec3& point : surface.Points()) point.z *= radii.z / radii.x;
    // A sphere is smooth all over. A dome has an edge at its base and a partial turn has cut
    // faces, which smaller angles keep sharp.
    surface.defaultSmoothAngle = upperHalf ? std::max(surface.defaultSmoothAngle, 65.0f) : 180;
    if (turning.arc < 360) surface.defaultSmoothAngle = 60;
    return {surface};
}

PartShape ReadCapsule(const Value& value, Fields& part, float tolerance) {
    const Vec2 size = value.As<Vec2>();
    const Shapes::Turning turning = ReadTurning(part, tolerance);
    const int steps = std::clamp((turning.sides > 0 ? turning.sides : Shapes::SidesFor(size.x)) / 4, 2, 5);
    // The height includes both caps: radius 0.2 and height 1 put their centres at -0.3 and 0.3. A
    // height below the diameter leaves no straight piece, and the result is a sphere.
    const float straight = std::max(size.y / 2 - size.x, 0.0f);
    auto profile = ProfileArc({0, -straight}, Vec2(size.x), -90, 0, steps);
    for (const ProfilePoint& point : ProfileArc({0, straight}, Vec2(size.x), 0, 90, steps)) profile.push_back(point);
    return {Shapes::Lathe(profile, turning)};
}

PartShape ReadTorus(const Value& value, Fields& part, float tolerance) {
    const Vec2 radii = value.As<Vec2>();
    const int tubeSides = ReadSides(part, "tubeSides", 6);
    Surface surface =
        Shapes::Lathe(ProfileArc({radii.x, 0}, Vec2(radii.y), -180, 180, tubeSides), ReadTurning(part, tolerance));
    // The faces of a tube with 5 sides meet at 72 degrees and are smoothed at 80. With 3 or 4
    // sides the angle of the lathe stays.
    if (tubeSides > 4) surface.defaultSmoothAngle = 80;
    return {surface};
}

PartShape ReadLathe(const Value& value, Fields& part, float tolerance) {
    PartShape shape;
    std::vector<ProfilePoint> profile;
    for (const Value& point : Entries(value, 2)) {
        const auto entries = Entries(point, 2, 3);
        if (entries.size() == 3) shape.profileColors.push_back(entries[2]);
        // A point without a colour carries on with the last one given: if the second of three
        // points has one, they are numbered 0, 1, 1. Number 0 stands for the part's own colour.
        profile.push_back({entries[0].AsFloat(), entries[1].AsFloat(), static_cast<int>(shape.profileColors.size())});
    }
    shape.surface = Shapes::Lathe(profile, ReadTurning(part, tolerance));
    return shape;
}

PartShape ReadExtrusion(const Value& value, Fields& part, float tolerance) {
    std::vector<Vec3> outline;
    for (const Value& point : Entries(value, 3)) {
        // The third number is not a depth but the rounding of that corner, 0 if left out.
        outline.push_back(Entries(point, 2, 3).size() == 3 ? point.As<Vec3>() : Vec3(point.As<Vec2>(), 0));
        outline.back().z = IfItShows(outline.back().z, tolerance);
    }
    const float depth = FieldOr(part, "depth", 0.0f);
    return {Shapes::Extrusion(outline, depth, IfItShows(FieldOr(part, "bevel", 0.0f), tolerance))};
}

PartShape ReadTube(const Value& value, Fields& part, float tolerance) {
    const auto points = Entries(value, 2);
    const auto radius = part.Take("radius");
    if (!radius) value.Fail("a tube needs a 'radius'");
    // One radius serves the whole tube, or else there must be exactly one for each point.
    const auto radii =
        radius->IsList() ? Entries(*radius, points.size(), points.size()) : std::vector(points.size(), *radius);
    std::vector<Vec4> path;
    for (size_t i = 0; i < points.size(); ++i) path.emplace_back(points[i].As<Vec3>(), radii[i].AsFloat());
    // The thickest place decides the number of sides for the whole tube, as that is where missing
    // ones would show most.
    const float widest = std::ranges::max(path, {}, [](const Vec4& point) { return point.w; }).w;
    const int sides = Shapes::FewerSides(ReadSides(part, "sides", 6), widest, tolerance);
    const float bend = IfItShows(FieldOr(part, "bend", 0.0f), tolerance);
    return {Shapes::Tube(path, sides, bend, FieldOr(part, "closed", false))};
}

PartShape ReadQuad(const Value& value, Fields& part, float tolerance) {
    const Vec2 half = value.As<Vec2>() / 2.0f;
    const float corner = IfItShows(FieldOr(part, "corner", 0.0f), tolerance);
    return {Shapes::Extrusion({{-half, corner}, {half.x, -half.y, corner}, {half, corner}, {-half.x, half.y, corner}},
                              0, 0)};
}

PartShape ReadDisc(const Value& value, Fields& part, float tolerance) {
    const Vec2 radii = value.As<Vec2>();
    std::vector<Vec3> outline;
    const int sides = Shapes::FewerSides(ReadSides(part, "sides", Shapes::SidesFor(radii.x)), radii.x, tolerance);
    // A full turn that starts at the top, with the radius of the profile used as x. Two different
    // radii make an oval.
    for (const ProfilePoint& point : ProfileArc({}, radii, 90, 450, sides)) {
        outline.emplace_back(point.radius, point.y, 0);
    }
    return {Shapes::Extrusion(outline, 0, 0)};
}

PartShape ReadTiles(const Value& value, Fields& part, float /*tolerance*/) {
    const glm::ivec2 count = FieldOr(part, "count", Vec2(1));
    if (count.x < 1 || count.y < 1) value.Fail("expected a 'count' of at least 1");
    const float gap = FieldOr(part, "gap", 0.0f);
    const bool staggered = FieldOr(part, "stagger", false);
    // A column count above zero is what tells Paint to colour by tile.
    return {
        Shapes::Tiles(value.As<Vec2>(), count.x, count.y, gap, staggered), {}, count.x, FieldOr(part, "vary", 0.0f)};
}

PartShape ReadText(const Value& value, Fields& part, float tolerance, std::string_view text) {
    Shapes::LetterStyle style;
    part("size", style.size);
    part("weight", style.weight);
    part("width", style.maxWidth);
    if (const auto align = part.Take("align")) {
        const std::string& side = align->AsString();
        if (side != "left" && side != "center" && side != "right") align->Fail("expected left, center or right");
        style.align = side == "left" ? 0 : side == "right" ? 1 : 0.5f;
    }
    // Letters this small are left out: at a tolerance of 0.012, those under 0.036. The keys have
    // been taken by then, so the caller's Finish finds the same ones left at any tolerance.
    if (style.size < 3 * tolerance) return {};
    style.squareEnds = style.size * style.weight < 3 * tolerance;
    try {
        return {Shapes::Lettering(text, style)};
    } catch (const std::invalid_argument& problem) {
        // Raised again through the value, so that the error belongs to the text in the data.
        value.Fail(problem.what());
    }
}

} // namespace

// `text` must be given if the part has the key "text", because it is used unchecked; it holds the
// words after swapping. No value means that the part has none of these keys, and the caller then
// tries it as a group, model or shadow.
std::optional<PartShape> ReadShape(Fields& part, float tolerance, std::optional<std::string_view> text) {
    using Reader = PartShape (*)(const Value&, Fields&, float);
    static constexpr std::pair<std::string_view, Reader> readers[] = {
        {"box", ReadBox},
        {"cylinder", ReadCylinder},
        {"sphere", [](const Value& value, Fields& part,
                      float tolerance) { return ReadEllipsoid(value, part, tolerance, false); }},
        {"dome",
         [](const Value& value, Fields& part, float tolerance) { return ReadEllipsoid(value, part, tolerance, true); }},
        {"capsule", ReadCapsule},
        {"torus", ReadTorus},
        {"lathe", ReadLathe},
        {"extrude", ReadExtrusion},
        {"tube", ReadTube},
        {"quad", ReadQuad},
        {"disc", ReadDisc},
        {"tiles", ReadTiles},
    };
    if (const auto value = part.Take("text")) return ReadText(*value, part, tolerance, *text);
    // The first key in the order of the table wins. A second shape key would stay in the part.
    for (const auto& [name, read] : readers) {
        if (const auto value = part.Take(name)) return read(*value, part, tolerance);
    }
    return std::nullopt;
}

} // namespace Engine
