/*
 * Forwards an agent's calls to a walker, which exists only while the agent is running and has been
 * placed on the mesh. Warp creates it, on enabling or later, and OnDisable destroys it, so the
 * queries each have an answer for when there is none.
 */
#include "engine/nav/NavAgent.h"

#include "engine/assets/Fields.h"
#include "engine/nav/Walker.h"

namespace Engine {

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

bool NavAgent::Warp(Vec3 position) {
    const auto at = NavWorld::Current().Nearest(position);
    if (!at) return false;
    if (_walker)
        _walker->Warp(*at);
    else if (IsRunning())
        _walker = Walker::Join(*Object(), _tuning, *at);
    Object()->SetPosition(at->position);
    return true;
}

bool NavAgent::SetDestination(Vec3 destination) {
    // Without a walker the world is not even asked for, so this call does not set off the building
    // of the mesh.
    const auto goal = _walker ? NavWorld::Current().Nearest(destination) : std::nullopt;
    if (goal) _walker->SetDestination(*goal);
    return goal.has_value();
}

bool NavAgent::IsPathPending() const {
    return _walker && _walker->IsPathPending();
}

float NavAgent::DistanceLeft() const {
    // One that is off the mesh never arrives.
    return _walker ? _walker->DistanceLeft() : std::numeric_limits<float>::infinity();
}

Vec3 NavAgent::Velocity() const {
    return _walker ? _walker->Velocity() : Vec3();
}

bool NavAgent::FindPathTo(Vec3 target, NavPath& path) const {
    return Navigation::FindPath(Object()->Position(), target, path);
}

void NavAgent::Describe(Fields& fields) {
    fields("speed", _tuning.speed);
    fields("acceleration", _tuning.acceleration);
    fields("angularSpeed", _tuning.angularSpeed);
    fields("stoppingDistance", _tuning.stoppingDistance);
    fields("radius", _tuning.radius);
}

void NavAgent::OnDisable() {
    // The walker's destructor also takes it out of the crowd and the world's list.
    _walker.reset();
}

} // namespace Engine
