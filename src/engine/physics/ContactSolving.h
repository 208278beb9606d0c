#pragma once

// Where the simulation departs from Bullet's own handling of contacts.

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>

namespace Engine {

/// Surfaces this close count as touching.
inline constexpr float TouchDistance = 0.005f;

/// Finds an upright body's contacts further ahead than a walker gets in a step. He then stops at a wall, where he would
/// otherwise sink in and be pushed back.
class ContactFinder : public btCollisionDispatcher {
public:
    using btCollisionDispatcher::btCollisionDispatcher;

    btPersistentManifold* getNewManifold(const btCollisionObject* a, const btCollisionObject* b) override;
};

/// Spends many passes on a tall stack, which would otherwise sway until it falls, and few on anything else. It also
/// lets walkers glide over seams.
class ContactSolver : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds, int manifoldCount,
                        btTypedConstraint** constraints, int constraintCount, const btContactSolverInfo& info,
                        btIDebugDraw* drawer, btDispatcher* dispatcher) override;
};

} // namespace Engine
