/*
 * Turns colliders and bodies into Bullet objects, steps them and writes the outcome back to the
 * scene. UpdateBody compares an object's pose with the one last shown; Step and Interpolate write
 * poses through Show, which records them, so that their own writes are not taken for moves made by
 * the game. Bullet holds plain pointers to objects and shapes that the states own, so these leave
 * the world before they are freed. When a body may sleep is decided here and not by Bullet's speed
 * thresholds.
 */
#include "engine/physics/Simulation.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/BulletTypes.h"
#include "engine/physics/ContactSolving.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine {
namespace {

/// Small, thin things would spin wildly with their true inertia at this step length.
constexpr float InertiaFactor = 3;
/// A body stays awake only while it both has some speed and gets somewhere. Either test alone would keep a heap awake
/// for good: there is always something in it that trembles, and something that is being eased out of its neighbour.
constexpr float RestSpeed = 0.06f;
constexpr float RestSpin = 0.8f; ///< Radians a second.
constexpr float RestDistance = 0.015f;
constexpr float RestDegrees = 8;

/// Keeps pairs of obstacles out of the lists that every step walks.
struct PairFilter : btOverlapFilterCallback {
    // Only the first group is held against the second mask, so the answer does not depend on the
    // order of the pair as long as the layer table is symmetric.
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        const auto moves = [](const btBroadphaseProxy* proxy) {
            return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticObject();
        };
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) && (moves(a) || moves(b));
    }
};

// One bit for each layer, so layer 3 gives 8; the number has to stay below the width of an int.
int GroupOf(int layer) {
    return 1 << layer;
}

// Bullet places a body by its centre of mass, so the object's pose is followed by the offset of
// that centre. Step undoes this with the inverse offset.
btTransform MassPose(const BodyState& state) {
    return ToBullet(state.current.position, state.current.rotation) *
           ToBullet(state.massCenter.position, state.massCenter.rotation);
}

// The pose is read back from the object and not taken from the arguments, because the trip through
// a parent's space rounds it and a frozen rotation is not written at all. UpdateBody compares
// against exactly this.
void Show(BodyState& state, Vec3 position, Quat rotation) {
    SceneObject& object = *state.body.Object();
    object.SetPosition(position);
    if (!state.body.Settings().isRotationFrozen) object.SetRotation(rotation);
    state.shown = {object.Position(), object.Rotation()};
}

// The rest pose moves along only once the body has left it by 0.015 or by 8 degrees, so slow
// creeping adds up. At 0.004 a step the first three steps return early; the fourth, at 0.016,
// renews the rest pose and then tests the speed. Activating restarts Bullet's sleep timer.
void KeepAwakeIfAstir(BodyState& state) {
    if (glm::distance(state.current.position, state.rest.position) < RestDistance &&
        AngleBetween(state.current.rotation, state.rest.rotation) < RestDegrees)
        return;
    state.rest = state.current;
    btRigidBody& body = *state.simulated;
    if (body.getLinearVelocity().length() > RestSpeed || body.getAngularVelocity().length() > RestSpin) body.activate();
}

/// A single part stays convex: Bullet sweeps only convex shapes against tunnelling.
void BuildShape(BodyState& state) {
    for (const Volume& part : state.built) state.shapes.push_back(MakeShape(part));
    // With one part the centre of mass takes on the part's rotation too, so its shape can be used
    // without an offset.
    state.massCenter = {state.built[0].center, state.built[0].rotation};
    if (state.built.size() == 1) return;

    // The middle of the common bounds serves as centre of mass. Boxes of half size 0.5 at x = -1
    // and x = 3 span -1.5 to 3.5, so the centre is 1 and the children sit at -2 and 2.
    Bounds all = state.built[0].Enclosure();
    for (const Volume& part : state.built) all.Enclose(part.Enclosure());
    state.massCenter = {all.center, Quat()};
    auto compound = std::make_unique<btCompoundShape>(false);
    for (size_t i = 0; i < state.built.size(); ++i)
        compound->addChildShape(ToBullet(state.built[i].center - all.center, state.built[i].rotation),
                                state.shapes[i].get());
    // The compound goes last because BuildBody takes the last shape as the whole. The parts before
    // it must stay, since the compound only points to them.
    state.shapes.push_back(std::move(compound));
}

// The user pointer is a collider for obstacles and a body for everything else, so the kind is
// tested before the cast. Children were added in the order of the parts, which lets the child
// index pick the collider; an index out of range, such as Bullet's -1, falls back to the first
// part.
ColliderState* ColliderAt(const btCollisionObject& object, int child) {
    if (object.isStaticObject()) return static_cast<ColliderState*>(object.getUserPointer());
    const auto& parts = static_cast<BodyState*>(object.getUserPointer())->parts;
    return parts[parts.size() > 1 && child > 0 && child < std::ssize(parts) ? child : 0];
}

} // namespace

struct Simulation::Bullet {
    /// The default pools take megabytes; they overflow to the heap.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    // The world refers to the members above it, so it is declared last: it is built after them and
    // destroyed before them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    ContactFinder dispatcher{&configuration};
    PairFilter filter;
    btDbvtBroadphase broadphase;
    ContactSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

Simulation::Simulation(const PhysicsSettings& settings) : _settings(settings), _bullet(std::make_unique<Bullet>()) {
    btDiscreteDynamicsWorld& world = _bullet->world;
    world.setGravity({0, settings.gravity, 0});
    // Bullet then refreshes the bounds of active objects only, which is why whatever is moved by
    // hand calls updateSingleAabb.
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&_bullet->filter);
    // Things that start inside each other are eased apart and not shot apart.
    btContactSolverInfo& solving = world.getSolverInfo();
    solving.m_splitImpulsePenetrationThreshold = 0;
    solving.m_splitImpulseTurnErp = 1;
    // These keep a tall stack from swaying.
    solving.m_linearSlop = 0.002f;
    solving.m_warmstartingFactor = 1;
    solving.m_solverMode |= SOLVER_USE_2_FRICTION_DIRECTIONS;
    // Each group by itself, and no longer than it takes.
    solving.m_minimumSolverBatchSize = 1;
    solving.m_leastSquaresResidualThreshold = 1e-8f;
}

Simulation::~Simulation() = default;

// A change of size or layer calls for a new object, while a mere change of pose moves the existing
// one. Bodies are woken around the old place before the move and around the new one after it: the
// first may have lost their support, the second may be in the way.
void Simulation::PlaceObstacle(ColliderState& state, const Volume& before) {
    if (state.obstacle) {
        const bool isSameKind = before.HasSizeOf(state.volume) &&
                                state.obstacle->getBroadphaseHandle()->m_collisionFilterGroup == GroupOf(state.layer);
        if (!isSameKind) RemoveObstacle(state);
    }
    const btTransform pose = ToBullet(state.volume.center, state.volume.rotation);
    if (state.obstacle) {
        // An unchanged pose ends here, before anything is woken.
        if (pose == state.obstacle->getWorldTransform()) return;
        WakeAround(*state.obstacle);
        state.obstacle->setWorldTransform(pose);
        _bullet->world.updateSingleAabb(state.obstacle.get());
    } else {
        state.obstacleShape = MakeShape(state.volume);
        state.obstacle = std::make_unique<btCollisionObject>();
        btCollisionObject& obstacle = *state.obstacle;
        obstacle.setCollisionShape(state.obstacleShape.get());
        obstacle.setWorldTransform(pose);
        obstacle.setUserPointer(&state);
        // Bullet multiplies the two sides' values, so these leave it to the body.
        obstacle.setFriction(1);
        obstacle.setRestitution(1);
        // Counted as asleep, an obstacle is passed over when Bullet refreshes bounds, and its pair
        // with a sleeping body needs no closer test.
        obstacle.setActivationState(ISLAND_SLEEPING);
        _bullet->world.addCollisionObject(&obstacle, GroupOf(state.layer), _settings.meets[state.layer].bits);
    }
    WakeAround(*state.obstacle);
}

// Waking comes first because it needs the broadphase handle, which is gone once the object has
// left the world.
void Simulation::RemoveObstacle(ColliderState& state) {
    if (!state.obstacle) return;
    WakeAround(*state.obstacle);
    _bullet->world.removeCollisionObject(state.obstacle.get());
    state.obstacle.reset();
    state.obstacleShape.reset();
}

void Simulation::WakeAround(const btCollisionObject& object) {
    const btBroadphaseProxy& own = *object.getBroadphaseHandle();
    const btVector3 reach(0.05f, 0.05f, 0.05f);
    for (BodyState* state : _bodies) {
        const btBroadphaseProxy& other = *state->simulated->getBroadphaseHandle();
        if ((own.m_collisionFilterGroup & other.m_collisionFilterMask) &&
            TestAabbAgainstAabb2(own.m_aabbMin - reach, own.m_aabbMax + reach, other.m_aabbMin, other.m_aabbMax))
            state->simulated->activate();
    }
}

// Position and rotation are judged apart, so a game that sets only one of them leaves the motion
// of the other untouched. A body not yet simulated takes both from its object.
void Simulation::UpdateBody(BodyState& state) {
    const SceneObject& object = *state.body.Object();
    const BodyState::Pose pose{object.Position(), object.Rotation()};
    const bool isMoved = !state.simulated || !IsSamePlace(pose.position, state.shown.position);
    const bool isTurned = !state.simulated || !IsSameTurn(pose.rotation, state.shown.rotation);
    // The previous pose is set as well, or the object would be seen gliding to its new place
    // between two steps.
    if (isMoved) state.previous.position = state.current.position = state.shown.position = pose.position;
    if (isTurned) state.previous.rotation = state.current.rotation = state.shown.rotation = pose.rotation;

    bool isBuilt = state.simulated &&
                   state.simulated->getBroadphaseHandle()->m_collisionFilterGroup == GroupOf(state.parts[0]->layer);
    for (size_t i = 0; isBuilt && i < state.parts.size(); ++i) {
        // Parts are compared in the object's own space, so moving the object as a whole does not
        // cause a rebuild.
        const Volume part = state.parts[i]->volume.RelativeTo(pose.position, pose.rotation);
        isBuilt = part.HasSizeOf(state.built[i]) && part.HasPoseOf(state.built[i]);
    }
    if (!isBuilt) {
        // Stores the velocity, which BuildBody hands to the new body, so a rebuild does not stop
        // the motion.
        RemoveBody(state);
        for (const ColliderState* part : state.parts)
            state.built.push_back(part->volume.RelativeTo(pose.position, pose.rotation));
        if (!state.built.empty()) BuildBody(state);
    } else if (isMoved || isTurned) {
        WakeAround(*state.simulated);
        state.simulated->setCenterOfMassTransform(MassPose(state));
        _bullet->world.updateSingleAabb(state.simulated.get());
    }
}

void Simulation::BuildBody(BodyState& state) {
    BuildShape(state);
    const RigidBody::Tuning& tuning = state.body.Settings();
    btCollisionShape* shape = state.shapes.back().get();
    btVector3 inertia;
    shape->calculateLocalInertia(tuning.mass * InertiaFactor, inertia);

    btRigidBody::btRigidBodyConstructionInfo info(tuning.mass, nullptr, shape, inertia);
    info.m_startWorldTransform = MassPose(state);
    info.m_friction = tuning.friction;
    info.m_restitution = tuning.bounce;
    info.m_linearDamping = tuning.damping;
    info.m_angularDamping = tuning.angularDamping;
    // Every speed lies below these thresholds, so Bullet's sleep timer runs at each step and
    // KeepAwakeIfAstir has to restart it for as long as the body gets somewhere.
    info.m_linearSleepingThreshold = info.m_angularSleepingThreshold = BT_LARGE_FLOAT;
    state.simulated = std::make_unique<btRigidBody>(info);

    btRigidBody& body = *state.simulated;
    body.setUserPointer(&state);
    body.setLinearVelocity(ToBullet(state.velocity));
    if (tuning.isRotationFrozen) body.setAngularFactor(0);
    // This has to precede addRigidBody, which gives the body the world's gravity unless the flag
    // is set.
    body.setFlags(tuning.hasGravity ? 0 : BT_DISABLE_WORLD_GRAVITY);
    const Vec3 extents = state.built[0].extents;
    // Extents are half sizes. With 0.1, 0.5 and 0.3, a step longer than 0.1 is swept with a sphere
    // of radius 0.08, which stays within the part.
    const float thinnest = std::min({extents.x, extents.y, extents.z});
    body.setCcdMotionThreshold(thinnest);
    body.setCcdSweptSphereRadius(thinnest * 0.8f);

    // The first part's layer counts for the whole body.
    const int layer = state.parts[0]->layer;
    _bullet->world.addRigidBody(&body, GroupOf(layer), _settings.meets[layer].bits);
    _bodies.push_back(&state);
}

// The velocity is read while Bullet still has it, and the body leaves the list before its
// surroundings are woken, so that it is not among those tested.
void Simulation::RemoveBody(BodyState& state) {
    if (!state.simulated) return;
    state.velocity = VelocityOf(state);
    std::erase(_bodies, &state);
    WakeAround(*state.simulated);
    _bullet->world.removeRigidBody(state.simulated.get());
    state.simulated.reset();
    state.shapes.clear();
    state.built.clear();
}

bool Simulation::Step(float seconds) {
    const bool isAnyAwake = std::ranges::any_of(_bodies, [](const BodyState* state) { return IsAwake(*state); });
    // With no substeps allowed, Bullet advances by exactly the time given, so an even step length
    // is up to the caller.
    if (isAnyAwake) _bullet->world.stepSimulation(seconds, 0);

    for (BodyState* state : _bodies) {
        // A body that has just fallen asleep is handled once more. That leaves its object at the
        // final pose, since Interpolate skips it from then on.
        const bool wasInMotion = std::exchange(state->isInMotion, IsAwake(*state));
        if (!wasInMotion && !state->isInMotion) continue;
        const btTransform pose = state->simulated->getWorldTransform() *
                                 ToBullet(state->massCenter.position, state->massCenter.rotation).inverse();
        state->previous = std::exchange(state->current, {FromBullet(pose.getOrigin()), FromBullet(pose.getRotation())});
        Show(*state, state->current.position, state->current.rotation);
        KeepAwakeIfAstir(*state);
    }
    return isAnyAwake;
}

std::vector<ColliderPair> Simulation::Touching() const {
    std::vector<ColliderPair> pairs;
    for (int i = 0; i < _bullet->dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *_bullet->dispatcher.getManifoldByIndexInternal(i);
        for (int k = 0; k < manifold.getNumContacts(); ++k) {
            const btManifoldPoint& point = manifold.getContactPoint(k);
            // Bullet also keeps points where the surfaces are merely close; these count only if
            // they carried an impulse.
            if (point.getDistance() > TouchDistance && point.getAppliedImpulse() <= 0) continue;
            pairs.emplace_back(ColliderAt(*manifold.getBody0(), point.m_index0),
                               ColliderAt(*manifold.getBody1(), point.m_index1));
            // One touching point is enough, so a manifold yields at most one pair.
            break;
        }
    }
    return pairs;
}

// A blend of 0 shows the previous step and 1 the latest: between x = 2 and x = 3, 0.25 gives 2.25.
void Simulation::Interpolate(float blend) {
    for (BodyState* state : _bodies) {
        if (!state->isInMotion) continue;
        Show(*state, Lerp(state->previous.position, state->current.position, blend),
             Slerp(state->previous.rotation, state->current.rotation, blend));
    }
}

Vec3 Simulation::VelocityOf(const BodyState& state) {
    return state.simulated ? FromBullet(state.simulated->getLinearVelocity()) : state.velocity;
}

void Simulation::SetVelocity(BodyState& state, Vec3 velocity) {
    // Kept even without a simulated body, so that BuildBody can start with it.
    state.velocity = velocity;
    if (!state.simulated) return;
    state.simulated->setLinearVelocity(ToBullet(velocity));
    // A body that is told at every step to stand still may yet fall asleep.
    if (glm::length(velocity) > 0.001f) state.simulated->activate();
}

bool Simulation::IsAwake(const BodyState& state) {
    return state.simulated && state.simulated->isActive();
}

} // namespace Engine
