/*
 * Keeps the query tree, the contacts and the simulation in line with the colliders and bodies of
 * the scene. Changes are only noted on two lists, each state at most once, and CatchUp works them
 * off before a query, a step or an interpolation. A collider's leaf tells whether it is in the
 * world; a solid one there is either part of a moving body or an obstacle.
 */
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btCollisionShape.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/assets/Fields.h"
#include "engine/physics/PhysicsSettings.h"

namespace Engine {

ColliderState::ColliderState(Collider& owner) : collider(owner) {}
ColliderState::~ColliderState() = default;
BodyState::BodyState(RigidBody& owner) : body(owner) {}
BodyState::~BodyState() = default;

PhysicsWorld::PhysicsWorld()
    : _settings(*Resources::Load<PhysicsSettings>("settings/physics")), _simulation(_settings) {}

PhysicsWorld& PhysicsWorld::Current() {
    return Static<PhysicsWorld>();
}

void PhysicsWorld::Introduce(ColliderState& state) {
    state.serial = ++_introduced;
    NoteChange(state);
}

void PhysicsWorld::NoteChange(ColliderState& state) {
    if (!std::exchange(state.isChanged, true)) _changedColliders.push_back(&state);
}

void PhysicsWorld::NoteChange(BodyState& state) {
    if (!std::exchange(state.isChanged, true)) _changedBodies.push_back(&state);
}

void PhysicsWorld::Withdraw(ColliderState& state) {
    // Without a leaf it is not in the world, so a second call does nothing.
    if (!state.leaf) return;
    _tree.Remove(state);
    _contacts.Remove(state);
    _simulation.RemoveObstacle(state);
    SetMover(state, nullptr);
}

void PhysicsWorld::Forget(ColliderState& state) {
    Withdraw(state);
    // A queued pointer would outlive the state.
    if (state.isChanged) std::erase(_changedColliders, &state);
}

// Clears the kept velocity as well, and queues the body so that the next CatchUp passes it to
// UpdateBody.
void PhysicsWorld::Halt(BodyState& state) {
    _simulation.RemoveBody(state);
    state.velocity = {};
    NoteChange(state);
}

void PhysicsWorld::Forget(BodyState& state) {
    while (!state.parts.empty()) SetMover(*state.parts.back(), nullptr);
    // Must follow the loop, because SetMover puts the body back on the list with each part it
    // takes away.
    if (state.isChanged) std::erase(_changedBodies, &state);
}

void PhysicsWorld::SetMover(ColliderState& state, BodyState* mover) {
    if (state.mover == mover) return;
    if (state.mover) std::erase(state.mover->parts, &state);
    if (mover) mover->parts.push_back(&state);
    // The old body and the new one both have another set of parts now, so each leaves the
    // simulation and is queued for an update.
    for (BodyState* body : {std::exchange(state.mover, mover), mover}) {
        if (!body) continue;
        _simulation.RemoveBody(*body);
        NoteChange(*body);
    }
}

void PhysicsWorld::Refresh(ColliderState& state) {
    const Collider& collider = state.collider;
    if (!collider.Object() || !collider.Enabled() || !collider.Object()->IsActive()) return Withdraw(state);

    // The old volume is kept for PlaceObstacle, which gets both.
    const Volume before = std::exchange(state.volume, collider.WorldVolume());
    state.layer = collider.Object()->Layer();
    state.isTrigger = collider.IsTrigger();
    // The search through the parents is done once, and again only after OnPlaceChanged has cleared
    // the flag.
    if (!std::exchange(state.isBodyKnown, true)) state.body = collider.Body();
    _tree.Place(state);
    _contacts.NoteMove(state);

    // A solid collider whose body is kinematic or switched off counts as an obstacle, just like
    // one without a body.
    const bool moves = !state.isTrigger && state.body && state.body->Enabled() && !state.body->IsKinematic();
    SetMover(state, moves ? state.body->_state.get() : nullptr);
    // SetMover returns early when the body is the same, but the part may have moved within it.
    if (moves) NoteChange(*state.mover);
    if (moves || state.isTrigger)
        _simulation.RemoveObstacle(state);
    else
        _simulation.PlaceObstacle(state, before);
}

void PhysicsWorld::CatchUp() {
    // One that is in the world ahead of its hooks would not be told if it were switched off, so it stays on the list.
    std::erase_if(_changedColliders, [this](ColliderState* state) {
        Refresh(*state);
        state->isChanged = state->leaf && !state->collider.IsRunning();
        return !state->isChanged;
    });
    // Bodies come second, because refreshing colliders adds to this list.
    for (BodyState* state : _changedBodies) {
        state->isChanged = false;
        _simulation.UpdateBody(*state);
    }
    _changedBodies.clear();
}

ColliderTree& PhysicsWorld::Tree() {
    CatchUp();
    return _tree;
}

void PhysicsWorld::Step(float seconds) {
    CatchUp();
    if (_simulation.Step(seconds)) _contacts.SetCollisions(_simulation.Touching());
    // Tree catches up once more, so the overlaps are tested with whatever the step has moved.
    _contacts.FindOverlaps(Tree(), _settings);
    // Last, as the hooks may change anything; what they change waits for the next catch-up.
    _contacts.Report();
}

void PhysicsWorld::Interpolate(float blend) {
    CatchUp();
    _simulation.Interpolate(blend);
}

} // namespace Engine
