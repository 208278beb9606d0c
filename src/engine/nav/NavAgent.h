#pragma once

#include "engine/nav/Navigation.h"
#include "engine/scene/Component.h"

namespace Engine {

class Walker;

/// Walks its object over the navigation mesh, facing the way it goes. It steps round other agents, but they never keep
/// it from arriving and never push it once it stands. If one stands on its destination, it arrives beside him.
/// Data: "speed" (m/s), "acceleration", "angularSpeed" (degrees a second), "stoppingDistance", "radius".
class NavAgent : public Component {
public:
    struct Tuning {
        float speed = 1.5f;
        float acceleration = 8;
        float angularSpeed = 360;
        float stoppingDistance = 0.03f;
        float radius = 0.25f;
    };

    NavAgent();
    ~NavAgent() override;

    float Speed() const { return _tuning.speed; }
    void SetSpeed(float speed) { _tuning.speed = speed; }
    float AngularSpeed() const { return _tuning.angularSpeed; }
    float StoppingDistance() const { return _tuning.stoppingDistance; }

    /// False while it is switched off, and in a scene without a mesh.
    bool IsOnMesh() const { return _walker != nullptr; }
    /// Puts it on the nearest point of the mesh, standing.
    bool Warp(Vec3 position);
    /// The nearest point of the mesh stands in for one off it. False while the agent is not on the mesh.
    bool SetDestination(Vec3 destination);
    /// From `SetDestination` until the next navigation step.
    bool IsPathPending() const;
    /// Along the path: infinite while that is pending, 0 once the agent stands.
    float DistanceLeft() const;
    Vec3 Velocity() const;

    /// From where it is; it does not set off.
    bool FindPathTo(Vec3 target, NavPath& path) const;

    void Describe(Fields& fields) override;

protected:
    void OnEnable() override { Warp(Object()->Position()); }
    void OnDisable() override;

private:
    Tuning _tuning;
    std::unique_ptr<Walker> _walker;
};

} // namespace Engine
