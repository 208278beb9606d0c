/*
 * Takes one agent through its phases: Pending until a path is planned, Steering while the crowd
 * moves it, Closing while it walks the last stretch itself, and Standing. Prepare runs before the
 * crowd's update and picks the phase; Follow runs after it, takes over the new position and moves
 * and turns the object. _position is where the walker last put the object, so a gap between the
 * two shows that something else moved it. A walker is in the world's list from construction to
 * destruction, so the world must outlive it.
 */
#include "engine/nav/Walker.h"

#include <limits>

namespace Engine {
namespace {

constexpr float NoticeRange = 2;
constexpr float LastStretch = 0.7f;
/// Still far enough from the goal to swerve for another without a kink.
constexpr float GiveWayDistance = 1.5f;
/// Getting no closer than this in so long counts as being held up.
constexpr float LeastProgress = 0.25f;
constexpr float Patience = 0.7f;
constexpr float PressingTime = 1;
constexpr float SlowestShare = 0.25f;
constexpr float HeadingLag = 0.1f;

Vec3 ToVec3(const float* v) {
    return {v[0], v[1], v[2]};
}

void Store(Vec3 v, float* to) {
    std::copy_n(&v.x, 3, to);
}

} // namespace

std::unique_ptr<Walker> Walker::Join(SceneObject& object, const NavAgent::Tuning& tuning, const MeshPoint& at) {
    dtCrowdAgentParams params{};
    params.radius = tuning.radius;
    params.height = 2;
    params.maxAcceleration = tuning.acceleration;
    const int index = NavWorld::Current().Crowd().addAgent(&at.position.x, &params);
    if (index < 0) return nullptr;
    std::unique_ptr<Walker> walker(new Walker(object, tuning, index));
    walker->Warp(at);
    return walker;
}

Walker::Walker(SceneObject& object, const NavAgent::Tuning& tuning, int index)
    : _world(NavWorld::Current()), _object(object), _tuning(tuning), _index(index) {
    _world.walkers.push_back(this);
}

Walker::~Walker() {
    std::erase(_world.walkers, this);
    _world.Crowd().removeAgent(_index);
}

void Walker::Warp(const MeshPoint& to) {
    dtCrowdAgent& agent = Agent();
    // The crowd may have marked the agent as invalid. The new point is known to lie on the mesh,
    // so state, corridor and boundary all start afresh from it.
    agent.state = DT_CROWDAGENT_STATE_WALKING;
    agent.corridor.reset(to.polygon, &to.position.x);
    agent.boundary.reset();
    Store(to.position, agent.npos);
    _object.SetPosition(_position = to.position);
    // Comes last, because Stand takes its goal from the corridor and the position set above.
    Stand();
}

void Walker::SetDestination(const MeshPoint& destination) {
    _goal = _destination = destination;
    _phase = Phase::Pending;
    // Until the path is measured, the old distance, perhaps 0, would look like an arrival.
    _remaining = std::numeric_limits<float>::infinity();
}

void Walker::LeaveSteering(Phase phase) {
    _phase = phase;
    _world.Crowd().resetMoveTarget(_index);
    dtCrowdAgent& agent = Agent();
    // An agent is pushed only by the neighbours that it notices.
    agent.params.collisionQueryRange = 0;
    agent.params.updateFlags = 0;
    // The agent stays in the crowd, which would let it glide on with any velocity left over.
    Store({}, agent.vel);
    Store({}, agent.nvel);
}

void Walker::Stand() {
    LeaveSteering(Phase::Standing);
    // The place where it stands becomes its goal, which is how IsTaken sees that the spot is
    // occupied.
    _goal = {Agent().corridor.getFirstPoly(), _position};
    _velocity = _heading = {};
    _remaining = 0;
}

void Walker::Plan() {
    dtCrowdAgent& agent = Agent();
    const std::vector<dtPolyRef> corridor = _world.FindCorridor({agent.corridor.getFirstPoly(), _position}, _goal);
    if (corridor.empty()) return Stand();
    // The finished corridor goes straight into the agent and its target is marked valid, so the
    // crowd follows it in the next update without a path request of its own.
    agent.corridor.setCorridor(&_goal.position.x, corridor.data(), static_cast<int>(corridor.size()));
    agent.boundary.reset();
    agent.targetState = DT_CROWDAGENT_TARGET_VALID;
    agent.targetRef = _goal.polygon;
    Store(_goal.position, agent.targetPos);
    // Leaving the steering cleared the crowd's velocity. Putting the walker's own back lets one
    // that gets a new destination on its last stretch keep its pace.
    Store(_velocity, agent.vel);
    _phase = Phase::Steering;
    // Measured before the marks below, so that progress counts from the length of the new path.
    Measure();
    _leastRemaining = _remaining;
    _stalledFor = 0;
}

void Walker::Measure() {
    float corners[NavWorld::MaxCorners * 3];
    unsigned char flags[NavWorld::MaxCorners];
    dtPolyRef polygons[NavWorld::MaxCorners];
    const int count =
        Agent().corridor.findCorners(corners, flags, polygons, NavWorld::MaxCorners, _world.Query(), _world.Filter());
    // With one corner or none left, nothing bends between here and the goal.
    _isGoalInSight = count <= 1;
    _nextCorner = count > 0 ? ToVec3(corners) : _goal.position;
    Vec3 at = _position;
    _remaining = 0;
    for (int i = 0; i < count; ++i) {
        const Vec3 corner = ToVec3(corners + i * 3);
        _remaining += glm::distance(std::exchange(at, corner), corner);
    }
    // If the corners end short of the goal, or there are none, the rest counts as a straight line.
    _remaining += glm::distance(at, _goal.position);
}

bool Walker::IsTaken(Vec3 point) const {
    return std::ranges::any_of(_world.walkers, [&](const Walker* other) {
        // Those still steering hold no place, since their goal may yet move. Two walkers of radius
        // 0.25 need 0.5 m between their goals.
        const bool holdsGoal = other->_phase == Phase::Standing || other->_phase == Phase::Closing;
        return other != this && holdsGoal &&
               glm::distance(other->_goal.position, point) < _tuning.radius + other->_tuning.radius;
    });
}

bool Walker::GiveWay() {
    if (!IsTaken(_goal.position)) return false;
    // Directions and distances start from the destination, not the current goal, so giving way
    // repeatedly does not drift ever farther off.
    const Vec3 towardsUs = RotationFacing(Flat(_position - _destination.position)) * Axis::Forward;
    // For a radius of 0.25 the rings lie at 0.65 m and 1 m. Angle 0 is the side we come from; the
    // two flanks are tried first, the far side last.
    for (const float radii : {2.6f, 4.0f}) {
        for (const float angle : {90.0f, -90.0f, 45.0f, -45.0f, 0.0f, 135.0f, -135.0f, 180.0f}) {
            const Vec3 spot = _destination.position + AngleAxis(angle, Axis::Up) * towardsUs * (_tuning.radius * radii);
            if (IsTaken(spot) || !_world.IsStraightWayFree(_destination, spot)) continue;
            _goal = _world.Nearest(spot).value_or(_goal);
            return true;
        }
    }
    // With all sixteen spots refused, the goal stays as it was.
    return false;
}

bool Walker::Prepare() {
    if (glm::distance(_object.Position(), _position) > 0.001f) {
        // The game has moved the object. A destination given since still holds.
        const bool isPending = IsPathPending();
        // Warp ends in Stand, which resets the phase but not _destination, so a pending one can be
        // set again. A walk already under way ends here.
        if (const auto at = _world.Nearest(_object.Position())) Warp(*at);
        if (isPending) SetDestination(_destination);
    }
    if (_phase == Phase::Pending) Plan();
    if (_phase == Phase::Steering && _remaining < GiveWayDistance && _remaining > _tuning.stoppingDistance && GiveWay())
        Plan();
    // Plan falls back to Standing when it finds no way, so the phase is tested again.
    if (_phase != Phase::Steering) return false;
    if (_remaining <= _tuning.stoppingDistance || (_remaining < LastStretch && _isGoalInSight)) {
        LeaveSteering(Phase::Closing);
        return false;
    }

    // Slow while it faces the wrong way, so that it turns before it strides off.
    const float facing = glm::dot(_object.Forward(), Normalized(Flat(_nextCorner - _position)));
    dtCrowdAgentParams& params = Agent().params;
    // Full speed within 60 degrees of the way, where the cosine is at least 0.5; half speed when
    // side on, and a quarter when facing backwards.
    params.maxSpeed = _tuning.speed * std::clamp(facing + 0.5f, SlowestShare, 1.0f);
    const bool heedsOthers = _pressingFor <= 0;
    const bool isAnyoneNear = std::ranges::any_of(_world.walkers, [this](const Walker* other) {
        return other != this && glm::distance(other->_position, _position) < NoticeRange;
    });
    params.collisionQueryRange = heedsOthers && isAnyoneNear ? NoticeRange : 0;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | (params.collisionQueryRange > 0 ? DT_CROWD_OBSTACLE_AVOIDANCE : 0);
    return true;
}

void Walker::WatchProgress(float seconds) {
    _pressingFor -= seconds;
    _stalledFor += seconds;
    // From a mark of 5 m, only getting below 4.75 m counts and sets a new mark. If that takes more
    // than 0.7 s, it plans afresh, which restarts the count, and ignores the others for 1 s.
    if (_remaining < _leastRemaining - LeastProgress) {
        _leastRemaining = _remaining;
        _stalledFor = 0;
    } else if (_stalledFor > Patience) {
        _pressingFor = PressingTime;
        Plan();
    }
}

void Walker::Close(float seconds) {
    const float left = glm::distance(_position, _goal.position);
    // Stopping from this speed takes half the acceleration. At 8, with 0.125 m left, it allows 1
    // m/s; with 0.5 m left it allows 2, and the walker's own speed of 1.5 is the limit.
    const float canStopFrom = std::sqrt(_tuning.acceleration * left);
    const float speed = std::min({_tuning.speed, glm::length(_velocity) + _tuning.acceleration * seconds, canStopFrom});
    const Vec3 before = _position;
    if (left > _tuning.stoppingDistance) _position = SteppedTowards(before, _goal.position, speed * seconds);
    _velocity = (_position - before) / seconds;
    _remaining = glm::distance(_position, _goal.position);

    dtCrowdAgent& agent = Agent();
    // Keeps the crowd's agent under the walker, so that the next plan starts from the right
    // polygon and the others steer round its real place.
    agent.corridor.movePosition(&_position.x, _world.Query(), _world.Filter());
    Store(_position, agent.npos);
    if (_remaining <= _tuning.stoppingDistance) Stand();
}

void Walker::Follow(float seconds) {
    if (_phase == Phase::Standing) return;
    if (_phase == Phase::Closing) {
        Close(seconds);
    } else {
        const Vec3 before = std::exchange(_position, ToVec3(Agent().npos));
        // The crowd also pushes agents apart, so a step can cover more than walking speed would.
        _velocity = ClampLength((_position - before) / seconds, _tuning.speed);
        // Has to come before WatchProgress, which compares the distance measured here.
        Measure();
        WatchProgress(seconds);
    }
    _object.SetPosition(_position);
    // The crowd's choices waver from step to step; the body follows their trend.
    _heading = Lerp(_heading, Flat(_velocity), seconds / HeadingLag);
    // A heading close to zero has no dependable direction, so the body keeps the rotation it has.
    if (glm::length(_heading) > 0.1f)
        _object.SetRotation(
            TurnedTowards(_object.Rotation(), RotationFacing(_heading), _tuning.angularSpeed * seconds));
}

} // namespace Engine
