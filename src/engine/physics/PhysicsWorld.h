#pragma once

#include "engine/physics/ColliderTree.h"
#include "engine/physics/Simulation.h"

namespace Engine {

/// Mirrors the scene's colliders and bodies. Changes are only noted as they happen and are caught up with before a
/// query or a step, so whatever stands still costs nothing.
class PhysicsWorld {
public:
    PhysicsWorld();
    static PhysicsWorld& Current();

    void Introduce(ColliderState& state);
    void NoteChange(ColliderState& state);
    /// The collider has been switched off.
    void Withdraw(ColliderState& state);
    void Forget(ColliderState& state);

    /// The body loses its motion.
    void Halt(BodyState& state);
    void Forget(BodyState& state);

    void CatchUp();
    /// Up to date.
    ColliderTree& Tree();
    const PhysicsSettings& Settings() const { return _settings; }

    void Step(float seconds);
    void Interpolate(float blend);

private:
    void Refresh(ColliderState& state);
    void SetMover(ColliderState& state, BodyState* mover);
    void NoteChange(BodyState& state);

    const PhysicsSettings& _settings;
    ColliderTree _tree;
    Simulation _simulation;
    Contacts _contacts;
    std::vector<ColliderState*> _changedColliders;
    std::vector<BodyState*> _changedBodies;
    int _introduced = 0;
};

} // namespace Engine
