#include "engine/physics/ContactSolving.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <span>
#include <vector>

namespace Engine {
namespace {

constexpr float LookAhead = 0.12f;
constexpr int FewestPasses = 10;
/// Passes times pairs in contact that one group may cost in a step.
constexpr int MostWork = 1000;
constexpr float PassesPerSquareMetre = 20;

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

/// Weight travels down one body in a pass, so the need grows with the square of the group's height.
int PassesFor(std::span<btCollisionObject*> bodies, int pairCount) {
    if (bodies.empty()) return FewestPasses;
    const auto heightOf = [](const btCollisionObject* body) { return body->getWorldTransform().getOrigin().y(); };
    const auto [lowest, highest] = std::ranges::minmax(bodies, {}, heightOf);
    const float height = heightOf(highest) - heightOf(lowest);
    const float affordable = static_cast<float>(MostWork) / static_cast<float>(std::max(pairCount, 1));
    return FewestPasses + static_cast<int>(std::min(PassesPerSquareMetre * height * height, affordable));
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
    fitted.m_numIterations = PassesFor(std::span(bodies, bodyCount), manifoldCount);
    return btSequentialImpulseConstraintSolver::solveGroup(bodies, bodyCount, manifolds, manifoldCount, constraints,
                                                           constraintCount, fitted, drawer, dispatcher);
}

} // namespace Engine
