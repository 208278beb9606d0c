#pragma once

#include <vector>

#include "engine/render/model/Surface.h"

/// The solids that models are composed of. docs/models.md describes them from the modeller's side.
namespace Engine::Shapes {

struct BoxEdges {
    float bevel = 0;
    int bevelSteps = 1;
    float corner = 0; ///< Radius of the four upright edges, where it is more than the bevel.
};
Surface Box(Vec3 size, BoxEdges edges);

struct ProfilePoint {
    float radius;
    float y;
    int paint = 0; ///< Of the band from this point to the next.
};
struct Turning {
    int sides = 0; ///< 0 picks a number that suits the size.
    float arc = 360;
    Vec3 wave{0};        ///< Ripples round the rim: count, radial depth, vertical depth.
    float tolerance = 0; ///< How far the surface may stray for the sake of fewer triangles.
};
Surface Lathe(const std::vector<ProfilePoint>& profile, const Turning& turning);
/// Points of an ellipse from one latitude to another, in degrees from its equator.
std::vector<ProfilePoint> ProfileArc(Vec2 centre, Vec2 radii, float from, float to, int steps);
int SidesFor(float radius);
/// No more than `sides`, and as few as keep a circle within the tolerance.
int FewerSides(int sides, float radius, float tolerance);

/// The outline lies in the xy plane; the z of a point is the radius that rounds its corner.
Surface Extrusion(const std::vector<Vec3>& outline, float depth, float bevel);

/// The w of a point is the tube's radius there.
Surface Tube(const std::vector<Vec4>& path, int sides, float bend, bool closed);

/// Faces -z. The paint of a tile is its row times `columns` plus its column. Staggered tiles are laid like bricks.
Surface Tiles(Vec2 size, int columns, int rows, float gap, bool staggered);

} // namespace Engine::Shapes
