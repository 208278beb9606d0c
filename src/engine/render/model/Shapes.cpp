/*
 * Builds polygon surfaces for boxes, turned profiles, extruded outlines, tubes and tile panels.
 * The solids are made as a series of rings of points joined by quads through Surface::Bridge, so
 * neighbouring rings must hold equally many points in the same order. Rings may coincide and
 * points may repeat, because Surface::Add drops what collapses.
 */
#include "engine/render/model/Shapes.h"

#include <algorithm>

#include "engine/math/Shapes.h"

namespace Engine::Shapes {
namespace {

// Angle 0 gives (0, 1) and 90 gives (1, 0): x is the sine, y the cosine.
Vec2 Direction(float degrees) {
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

std::vector<Vec3> RoundedRectangle(Vec2 half, float radius, int steps, float y) {
    // Both ends of each 90 degree sweep are kept, so a ring has 4 * (steps + 1) points even at
    // radius 0 and matches the next ring.
    constexpr Vec2 quadrants[] = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1}};
    std::vector<Vec3> ring;
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = quadrants[quadrant] * (half - radius) +
                               Direction(90 * (static_cast<float>(quadrant) + Fraction(step, steps))) * radius;
            ring.emplace_back(point.x, y, point.y);
        }
    }
    return ring;
}

/// Appends the corner at `at`, cut back by up to `reach` along both legs and replaced by a curve.
template <class Point>
void AppendCorner(std::vector<Point>& out, Point before, Point at, Point after, float reach) {
    const float back = glm::length(Vec3(before - at)), ahead = glm::length(Vec3(after - at));
    // The end of an open tube is its own neighbour, so one leg is zero; the point then stays as it
    // is.
    if (reach <= 0 || back <= 0 || ahead <= 0) return out.push_back(at);
    // The curve takes at most half of each leg, so the curves of two neighbouring corners can meet
    // but not overlap.
    const Point from = glm::mix(at, before, std::min(reach / back, 0.5f));
    const Point to = glm::mix(at, after, std::min(reach / ahead, 0.5f));
    const int steps = reach > 0.12f ? 4 : 3;
    for (int step = 0; step <= steps; ++step) {
        const float t = Fraction(step, steps);
        // A quadratic Bézier curve with the old corner as control point. In a Vec4 the w is
        // blended too, so a tube's radius changes smoothly round the bend.
        const Point point = glm::mix(glm::mix(from, at, t), glm::mix(at, to, t), t);
        if (out.empty() || glm::length(Vec3(point - out.back())) > 1e-5f) out.push_back(point);
    }
}

template <class Point>
void DropClosingPoint(std::vector<Point>& ring) {
    // When the first and last corners both use up half of the leg between them, their curves meet
    // there and the ring holds that point twice.
    if (ring.size() > 1 && glm::length(Vec3(ring.front() - ring.back())) < 1e-5f) ring.pop_back();
}

Vec3 Along(Vec3 from, Vec3 to) {
    // Normalizing a zero vector would give NaN; Tube also tests for the zero to find open ends.
    return from == to ? Vec3(0) : glm::normalize(to - from);
}

/// The ring runs from +x towards +y, so its inside lies to the left.
std::vector<Vec3> Inset(const std::vector<Vec3>& ring, float distance, float z) {
    std::vector<Vec3> inset;
    for (size_t i = 0; i < ring.size(); ++i) {
        const Vec3 in = Along(ring[(i + ring.size() - 1) % ring.size()], ring[i]);
        const Vec3 out = Along(ring[i], ring[(i + 1) % ring.size()]);
        // Dividing by 1 + cos of the turn moves both adjoining edges by the full distance: a right
        // angle moves by it in x and in y. The floor of 0.3 limits the spike at a hairpin.
        const Vec3 mitre = (in + out) / std::max(1 + glm::dot(in, out), 0.3f);
        inset.emplace_back(ring[i].x - mitre.y * distance, ring[i].y + mitre.x * distance, z);
    }
    return inset;
}

Surface Loft(const std::vector<std::vector<Vec3>>& rings) {
    Surface surface;
    surface.keepsFacesFlat = true;
    surface.AddReversed(rings.front());
    for (size_t i = 1; i < rings.size(); ++i) surface.Bridge(rings[i - 1], rings[i]);
    surface.Add(rings.back());
    return surface;
}

/// Leaves out the points that lie within the tolerance of a straight line between their neighbours.
std::vector<ProfilePoint> Thinned(const std::vector<ProfilePoint>& profile, float tolerance) {
    const auto at = [&](size_t i) { return Vec2(profile[i].radius, profile[i].y); };
    Bounds extent{{at(0), 0}, {}};
    for (size_t i = 1; i < profile.size(); ++i) extent.Enclose({{at(i), 0}, {}});
    // However small it shows, a thin thing must not collapse.
    tolerance = std::min(tolerance, 0.2f * std::min(extent.size.x, extent.size.y));

    // From the last kept point, a point is passed over while all those since lie near the line to
    // the one after, so small deviations cannot add up. With tolerance 0 the >= holds for each
    // point and nothing is left out.
    std::vector<ProfilePoint> kept{profile.front()};
    for (size_t from = 0, next = 1; next + 1 < profile.size(); ++next) {
        const Vec2 line = at(next + 1) - at(from);
        // A paint holds from its point to the next, so the point where the paint changes has to
        // stay.
        bool needed = profile[next].paint != profile[from].paint;
        for (size_t i = from + 1; i <= next; ++i) {
            const float along = Clamp01(glm::dot(at(i) - at(from), line) / std::max(glm::dot(line, line), 1e-12f));
            needed |= glm::distance(at(i), at(from) + line * along) >= tolerance;
        }
        if (needed) kept.push_back(profile[from = next]);
    }
    kept.push_back(profile.back());
    return kept;
}

float SmoothAngleFor(float sideAngle) {
    // Six sides turn by 60 degrees each and get 63, so they blend into a round; four turn by 90
    // and get 50, so their edges stay sharp.
    return sideAngle < 80 ? std::max(50.0f, sideAngle + 3) : 50;
}

} // namespace

Surface Box(Vec3 size, BoxEdges edges) {
    const Vec3 half = size * 0.5f;
    const float bevel = std::min({edges.bevel, half.x, half.y, half.z});
    const float corner = std::clamp(edges.corner, bevel, std::min(half.x, half.z));
    const int cornerSteps = corner <= bevel ? edges.bevelSteps : corner > 0.15f ? 4 : corner > 0.05f ? 3 : 2;
    std::vector<std::vector<Vec3>> rings;
    for (const float side : {-1.0f, 1.0f}) {
        for (int step = 0; step <= edges.bevelSteps; ++step) {
            // The bottom runs from 0 to 90 degrees, the top from 90 to 180: the inset falls from
            // the bevel to 0 and rises again while y climbs from -half.y to half.y. The corner is
            // at least the bevel, so corner - inset never drops below 0.
            const Vec2 direction = Direction(90 * (side + 1) / 2 + 90 * Fraction(step, edges.bevelSteps));
            const float inset = bevel * (1 - direction.x);
            rings.push_back(RoundedRectangle(Vec2(half.x, half.z) - inset, corner - inset, cornerSteps,
                                             side * (half.y - bevel) - bevel * direction.y));
        }
    }
    return Loft(rings);
}

int SidesFor(float radius) {
    return radius < 0.012f ? 6 : radius < 0.035f ? 8 : radius < 0.07f ? 12 : radius < 0.2f ? 16 : 20;
}

int FewerSides(int sides, float radius, float tolerance) {
    if (tolerance <= 0) return sides;
    // The middle of a side lies radius * (1 - cos(Pi / n)) inside the circle; this solves for n.
    // Radius 0.1 and tolerance 0.005 give 9.9, so 10 sides. The lower clamp keeps acos from
    // returning 0.
    const float enough = Pi / std::acos(1 - std::clamp(tolerance / radius, 1e-4f, 1.0f));
    return std::min(sides, std::max(radius < 2 * tolerance ? 3 : 6, static_cast<int>(std::ceil(enough))));
}

std::vector<ProfilePoint> ProfileArc(Vec2 centre, Vec2 radii, float from, float to, int steps) {
    std::vector<ProfilePoint> profile;
    for (int step = 0; step <= steps; ++step) {
        const Vec2 direction = Direction(glm::mix(from, to, Fraction(step, steps)));
        profile.push_back({centre.x + radii.x * direction.y, centre.y + radii.y * direction.x});
    }
    return profile;
}

Surface Lathe(const std::vector<ProfilePoint>& fullProfile, const Turning& turning) {
    const std::vector<ProfilePoint> profile = Thinned(fullProfile, turning.tolerance);
    const float widest = std::max(std::ranges::max(profile, {}, &ProfilePoint::radius).radius, 1e-6f);
    const bool whole = turning.arc >= 360;
    int sides = turning.sides;
    if (sides <= 0) {
        // Each ripple gets at least four sides, so 8 ripples need 32 for a whole turn, and a
        // quarter turn then takes 8 of them.
        const float forWholeTurn = std::max(static_cast<float>(SidesFor(widest)), turning.wave.x * 4);
        sides = std::max(2, static_cast<int>(std::ceil(forWholeTurn * turning.arc / 360)));
    }
    if (turning.wave.x == 0) sides = FewerSides(sides, widest, turning.tolerance);
    Surface surface;
    surface.defaultSmoothAngle = SmoothAngleFor(turning.arc / static_cast<float>(sides));
    std::vector<Vec3> previous, ring, firstEnd, lastEnd;
    for (size_t i = 0; i < profile.size(); ++i) {
        const float rim = profile[i].radius / widest;
        ring.clear();
        for (int side = 0; side < sides + (whole ? 0 : 1); ++side) {
            const float angle = turning.arc * Fraction(side, sides);
            // Scaled by the radius, the ripple dies away towards the axis, so points on the axis
            // still coincide.
            const float ripple = Direction(angle * turning.wave.x).y * rim;
            const Vec2 point = Direction(angle) * (profile[i].radius + ripple * turning.wave.y);
            ring.emplace_back(point.x, profile[i].y + ripple * rim * turning.wave.z, point.y);
        }
        if (i > 0) surface.Bridge(previous, ring, whole, profile[i - 1].paint);
        firstEnd.push_back(ring.front());
        lastEnd.push_back(ring.back());
        std::swap(previous, ring);
    }
    const Vec2 start(profile.front().radius, profile.front().y), end(profile.back().radius, profile.back().y);
    // Cut ends are closed only where the profile encloses an area: both its ends on the axis, or
    // its last point back on its first.
    const bool solid = std::max(start.x, end.x) < 1e-5f || glm::distance(start, end) < 1e-5f;
    if (!whole && solid) {
        surface.Add(firstEnd, profile.front().paint);
        surface.AddReversed(lastEnd, profile.front().paint);
    }
    return surface;
}

Surface Extrusion(const std::vector<Vec3>& outline, float depth, float bevel) {
    const auto flat = [&](size_t i) { return Vec3(Vec2(outline[i % outline.size()]), 0); };
    std::vector<Vec3> ring;
    float area = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        AppendCorner(ring, flat(i + outline.size() - 1), flat(i), flat(i + 1), outline[i].z);
        area += glm::cross(flat(i), flat(i + 1)).z;
    }
    DropClosingPoint(ring);
    // A negative area means the outline runs from +y towards +x, and Inset would push it outwards.
    if (area < 0) std::ranges::reverse(ring);
    if (depth <= 0) {
        Surface face;
        face.AddReversed(ring);
        return face;
    }
    const float half = depth / 2;
    bevel = std::min(bevel, half);
    return Loft({Inset(ring, bevel, -half), Inset(ring, 0, bevel - half), Inset(ring, 0, half - bevel),
                 Inset(ring, bevel, half)});
}

Surface Tube(const std::vector<Vec4>& path, int sides, float bend, bool closed) {
    const auto neighbour = [closed](const std::vector<Vec4>& points, size_t i, int offset) {
        const auto count = std::ssize(points), at = static_cast<ptrdiff_t>(i) + offset;
        return points[static_cast<size_t>(closed ? (at + count) % count : std::clamp<ptrdiff_t>(at, 0, count - 1))];
    };
    std::vector<Vec4> points;
    for (size_t i = 0; i < path.size(); ++i) {
        AppendCorner(points, neighbour(path, i, -1), path[i], neighbour(path, i, 1), bend);
    }
    if (closed) DropClosingPoint(points);

    std::vector<std::vector<Vec3>> rings;
    Vec3 across(0);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vec3 centre(points[i]);
        const Vec3 in = Along(neighbour(points, i, -1), centre), out = Along(centre, neighbour(points, i, 1));
        const Vec3 tangent = glm::length(in + out) > 1e-4f ? glm::normalize(in + out) : Vec3(0, 1, 0);
        // Carrying the frame along from ring to ring keeps the tube from twisting.
        across -= tangent * glm::dot(across, tangent);
        if (glm::length(across) < 1e-3f) {
            // Needed for the first ring, and wherever the carried axis falls along the new
            // tangent.
            across = glm::cross(tangent, std::abs(tangent.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(0, 0, 1));
        }
        across = glm::normalize(across);
        const Vec3 bendAxis = in == Vec3(0) || out == Vec3(0) ? Vec3(0) : Along(in, out);
        // A mitred bend has to be wider across: at a right angle the cosine is 0.707, so offsets
        // along the bend axis grow by 1.414. The floor of 0.5 limits this to twice.
        const float widening = 1 / std::max(glm::dot(tangent, in == Vec3(0) ? out : in), 0.5f) - 1;
        std::vector<Vec3>& ring = rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const Vec2 direction = Direction(360 * Fraction(side, sides)) * points[i].w;
            const Vec3 offset = across * direction.y + glm::cross(tangent, across) * direction.x;
            ring.push_back(centre + offset + bendAxis * glm::dot(offset, bendAxis) * widening);
        }
    }
    Surface surface;
    if (closed) {
        for (size_t i = 0; i < rings.size(); ++i) surface.Bridge(rings[i], rings[(i + 1) % rings.size()]);
    } else {
        surface = Loft(rings);
        // Loft favours large faces, but a tube rounds evenly. This has to follow the assignment,
        // which replaces the whole surface.
        surface.keepsFacesFlat = false;
    }
    surface.defaultSmoothAngle = SmoothAngleFor(360 / static_cast<float>(sides));
    return surface;
}

Surface Tiles(Vec2 size, int columns, int rows, float gap, bool staggered) {
    const Vec2 step = size / Vec2(columns, rows);
    Surface surface;
    for (int row = 0; row < rows; ++row) {
        const bool shifted = staggered && row % 2 == 1;
        const auto joint = [&](int x, int y) {
            // With 4 columns on a width of 4, a shifted row has joints at 0, 0.5, 1.5, 2.5, 3.5
            // and 4: the clamp cuts the outer two tiles to halves.
            return glm::clamp(step * (Vec2(x, y) - Vec2(shifted ? 0.5f : 0, 0)), Vec2(0), size) - size / 2.0f;
        };
        for (int column = 0; column < columns + shifted; ++column) {
            const Vec2 low = joint(column, row) + gap / 2, high = joint(column + 1, row + 1) - gap / 2;
            surface.Add({{low.x, low.y, 0}, {low.x, high.y, 0}, {high.x, high.y, 0}, {high.x, low.y, 0}},
                        row * columns + column);
        }
    }
    return surface;
}

} // namespace Engine::Shapes
