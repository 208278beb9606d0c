#pragma once

#include "engine/nav/NavAgent.h"
#include "engine/nav/NavWorld.h"

namespace Engine {

/// A `NavAgent` while it is on the mesh. The crowd steers it most of the way. The last stretch it walks by itself, in a
/// straight line, because the crowd only ever creeps up on a goal and jostles those who stand.
class Walker {
public:
    /// Null if the crowd is full.
    static std::unique_ptr<Walker> Join(SceneObject& object, const NavAgent::Tuning& tuning, const MeshPoint& at);
    ~Walker();

    void Warp(const MeshPoint& to);
    void SetDestination(const MeshPoint& destination);

    bool IsPathPending() const { return _phase == Phase::Pending; }
    float DistanceLeft() const { return _remaining; }
    Vec3 Velocity() const { return _velocity; }

    /// Before the crowd's step. True if it needs that step.
    bool Prepare();
    /// After it: moves the object.
    void Follow(float seconds);

private:
    enum class Phase { Standing, Pending, Steering, Closing };

    Walker(SceneObject& object, const NavAgent::Tuning& tuning, int index);

    dtCrowdAgent& Agent() const { return *_world.Crowd().getEditableAgent(_index); }
    void Plan();
    void Measure();
    void WatchProgress(float seconds);
    void Close(float seconds);
    /// Takes it out of the crowd's hands; the others still walk round it.
    void LeaveSteering(Phase phase);
    void Stand();

    bool IsTaken(Vec3 point) const;
    /// Moves the goal to a free spot beside it, if another has it. True if it did.
    bool GiveWay();

    NavWorld& _world;
    SceneObject& _object;
    const NavAgent::Tuning& _tuning;
    int _index;

    Phase _phase = Phase::Standing;
    MeshPoint _destination;
    /// The destination, or the spot beside it that it makes for.
    MeshPoint _goal;
    Vec3 _position;
    Vec3 _velocity;
    Vec3 _heading;
    Vec3 _nextCorner;
    bool _isGoalInSight = false;
    float _remaining = 0;

    float _leastRemaining = 0;
    float _stalledFor = 0;
    /// Seconds for which it takes no notice of the others.
    float _pressingFor = 0;
};

} // namespace Engine
