/*
 * Builds Bullet shapes from the engine's volumes and tests two volumes for contact without a
 * simulation. The test measures the gap between the cores of two freshly built shapes and weighs
 * it against the radii that round those cores off. A box is its own core, a capsule's is a segment
 * and a sphere's a point.
 */
#include "engine/physics/BulletTypes.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

namespace Engine {
namespace {

/// Bullet cannot work with a shape that has been scaled to nothing.
constexpr float SmallestExtent = 0.0005f;

/// The shape that the distance query sees, and the radius that it leaves out.
float CoreRadius(const Volume& volume, const btConvexShape& shape) {
    return volume.kind == Volume::Kind::Box ? 0 : shape.getMargin();
}

std::unique_ptr<btConvexShape> MakeSharpShape(const Volume& volume) {
    auto shape = MakeShape(volume);
    // Without a margin the core is the whole box, so nothing has to be added to its distance.
    if (volume.kind == Volume::Kind::Box) shape->setMargin(0);
    return shape;
}

} // namespace

std::unique_ptr<btConvexShape> MakeShape(const Volume& volume) {
    const Vec3 extents = glm::max(volume.extents, SmallestExtent);
    if (volume.kind == Volume::Kind::Box) return std::make_unique<btBoxShape>(ToBullet(extents));
    if (extents.y <= extents.x) return std::make_unique<btSphereShape>(extents.x);
    // Bullet wants the length between the centres of the caps: radius 0.5 and half height 1 give 2
    // * (1 - 0.5) = 1.
    return std::make_unique<btCapsuleShape>(extents.x, 2 * (extents.y - extents.x));
}

bool Touch(const Volume& a, const Volume& b) {
    if (a.Contains(b.center) || b.Contains(a.center)) return true;
    const auto first = MakeSharpShape(a);
    const auto second = MakeSharpShape(b);
    btGjkEpaSolver2::sResults gap{};
    const bool areCoresApart = btGjkEpaSolver2::Distance(first.get(), ToBullet(a.center, a.rotation), second.get(),
                                                         ToBullet(b.center, b.rotation), btVector3(1, 0, 0), gap);
    // Cores that overlap have no gap to compare. Two spheres of radius 0.5 with centres 1 apart do
    // touch, as 1 <= 0.5 + 0.5.
    return !areCoresApart || gap.distance <= CoreRadius(a, *first) + CoreRadius(b, *second);
}

} // namespace Engine
