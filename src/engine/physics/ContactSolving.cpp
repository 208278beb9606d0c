#include "engine/physics/ContactSolving.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {
namespace {

constexpr float LookAhead = 0.12f;
constexpr int SolverWork = 1500;
constexpr int FewestPasses = 10;
constexpr int MostPasses = 200;

bool IsUpright(const btCollisionObject* object) {
    const btRigidBody* body = btRigidBody::upcast(object);
    return body && body->getAngularFactor().isZero();
}

/// A contact as a walker meets it.
struct Surface {
    btManifoldPoint* contact;
    btVector3 point;
    btVector3 normal; ///< Towards him.
};

std::vector<Surface> SurfacesAround(const btCollisionObject* walker, std::span<btPersistentManifold*> manifolds) {
    std::vector<Surface> surfaces;
    for (btPersistentManifold* manifold : manifolds) {
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            btManifoldPoint& contact = manifold->getContactPoint(i);
            if (manifold->getBody0() == walker)
                surfaces.push_back({&contact, contact.m_positionWorldOnB, contact.m_normalWorldOnB});
            if (manifold->getBody1() == walker)
                surfaces.push_back({&contact, contact.m_positionWorldOnA, -contact.m_normalWorldOnB});
        }
    }
    return surfaces;
}

/// The edge of the next piece of a wall or floor would brake him, though it does not stand out from the piece that he
/// slides along. Such a contact is put out of reach for this step.
void PassOverSeams(const std::vector<Surface>& surfaces) {
    for (const Surface& edge : surfaces) {
        const auto hidesEdge = [&](const Surface& face) {
            const float distance = face.contact->getDistance();
            return distance < TouchDistance && distance < edge.contact->getDistance() &&
                   face.normal.dot(edge.normal) < 0.9999f && face.normal.dot(edge.point - face.point) < TouchDistance;
        };
        if (std::ranges::none_of(surfaces, hidesEdge)) continue;
        edge.contact->setDistance(LookAhead);
        edge.contact->m_appliedImpulse = 0;
    }
}

} // namespace

btPersistentManifold* ContactFinder::getNewManifold(const btCollisionObject* a, const btCollisionObject* b) {
    btPersistentManifold* manifold = btCollisionDispatcher::getNewManifold(a, b);
    if (IsUpright(a) || IsUpright(b)) manifold->setContactBreakingThreshold(LookAhead);
    return manifold;
}

btScalar ContactSolver::solveGroup(btCollisionObject** bodies, int bodyCount, btPersistentManifold** manifolds,
                                   int manifoldCount, btTypedConstraint** constraints, int constraintCount,
                                   const btContactSolverInfo& info, btIDebugDraw* drawer, btDispatcher* dispatcher) {
    for (const btCollisionObject* body : std::span(bodies, bodyCount))
        if (IsUpright(body)) PassOverSeams(SurfacesAround(body, std::span(manifolds, manifoldCount)));

    btContactSolverInfo fitted = info;
    fitted.m_numIterations = std::clamp(SolverWork / std::max(manifoldCount, 1), FewestPasses, MostPasses);
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, constraints,
                                                           constraintCount, fitted, drawer, dispatcher);
}

} // namespace Engine
