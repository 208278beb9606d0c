/*
 * Owns a scene's baked mesh, the Detour query that searches it and the crowd that steers agents
 * over it. The constructor gathers the footprints, bakes them and sets up the crowd's filter 0,
 * which the searches share, so that paths and steering agree on what may be crossed and at what
 * cost. Without a mesh the query and the crowd stay null and Nearest finds nothing; the other
 * searches need mesh points to start from. A step prepares every walker, updates the crowd if one
 * of them needs it, then lets every walker follow.
 */
#include "engine/nav/NavWorld.h"

#include "engine/assets/Fields.h"
#include "engine/nav/Walker.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace Engine {
namespace {

constexpr int MaxWalkers = 64;
constexpr int MaxCorridor = 256;

/// settings/navigation.json
struct NavSettings {
    void Describe(Fields& fields) {
        fields("clearance", clearance);
        fields("costlyFactor", costlyFactor);
    }

    float clearance = 0.25f;
    float costlyFactor = 10;
};

NavFootprint FootprintOf(const SceneObject& object, NavAreaKind kind, Vec3 center, Vec3 size) {
    const auto corner = [&](float x, float y, float z) {
        return object.PointToWorld(center + size * Vec3(x, y, z) * 0.5f);
    };
    // The foot is the height of the bottom face's centre. With a centre at y = 1 and a height of
    // 2, an object at the origin, neither turned nor scaled, gives a top at 2 and a foot at 0.
    return {kind, {corner(-1, 1, -1), corner(-1, 1, 1), corner(1, 1, 1), corner(1, 1, -1)}, corner(0, -1, 0).y};
}

/// Few samples, and a short view ahead: people indoors pass each other closely.
dtObstacleAvoidanceParams Avoidance(dtObstacleAvoidanceParams params) {
    params.velBias = 0.5f;
    params.horizTime = 1.2f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 2;
    return params;
}

} // namespace

NavWorld::NavWorld() {
    const NavSettings& settings = *Resources::Load<NavSettings>("settings/navigation");
    _baked = BakeNavMesh(CollectFootprints(), settings.clearance);
    if (!_baked.mesh) return;

    _query.reset(dtAllocNavMeshQuery());
    _crowd.reset(dtAllocCrowd());
    // 2048 limits the nodes of one search, and 0.5 is the largest agent radius the crowd allows
    // for.
    if (dtStatusFailed(_query->init(_baked.mesh.get(), 2048)) || !_crowd->init(MaxWalkers, 0.5f, _baked.mesh.get()))
        throw std::bad_alloc();
    // Walkers join with zeroed parameters, which select filter 0 and avoidance preset 0, so only
    // these are set up.
    _crowd->getEditableFilter(0)->setIncludeFlags(BakedNavMesh::Reachable);
    // At the default factor of 10, crossing 1 m of a costly area counts as 10 m of floor, so a
    // shorter way round is preferred.
    _crowd->getEditableFilter(0)->setAreaCost(BakedNavMesh::CostlyArea, settings.costlyFactor);
    const dtObstacleAvoidanceParams avoidance = Avoidance(*_crowd->getObstacleAvoidanceParams(0));
    _crowd->setObstacleAvoidanceParams(0, &avoidance);
}

NavWorld& NavWorld::Current() {
    return Static<NavWorld>();
}

std::vector<NavFootprint> NavWorld::CollectFootprints() {
    std::vector<NavFootprint> footprints;
    for (const NavArea* area : Scene::FindAll<NavArea>()) {
        if (!area->Enabled()) continue;
        const SceneObject& object = *area->Object();
        if (area->_size != Vec3()) {
            footprints.push_back(FootprintOf(object, area->_kind, area->_center, area->_size));
            continue;
        }
        for (const BoxCollider* box : object.GetAll<BoxCollider>())
            footprints.push_back(FootprintOf(object, area->_kind, box->Center(), box->Size()));
    }
    return footprints;
}

std::optional<MeshPoint> NavWorld::Nearest(Vec3 point) const {
    if (!_query) return std::nullopt;
    // What a small box finds beyond its own reach may not be the nearest.
    for (const float reach : {0.5f, 4.0f, 1e4f}) {
        MeshPoint found;
        const Vec3 extents(reach);
        _query->findNearestPoly(&point.x, &extents.x, Filter(), &found.polygon, &found.position.x);
        // A box's corners lie beyond its reach. With 0.5 it can find a point 0.8 m off in a corner
        // while missing one 0.6 m straight ahead, so such a find is dropped and the next box
        // compares both.
        if (found.polygon && glm::distance(found.position, point) <= reach) return found;
    }
    return std::nullopt;
}

std::vector<dtPolyRef> NavWorld::FindCorridor(const MeshPoint& from, const MeshPoint& to) const {
    // One less than 256, the length of a crowd agent's own corridor, which has to be longer than
    // the path put into it.
    std::vector<dtPolyRef> corridor(MaxCorridor - 1);
    int count = 0;
    _query->findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, Filter(), corridor.data(), &count,
                     static_cast<int>(corridor.size()));
    // When the goal cannot be reached, Detour returns the way to the nearest polygon it got to.
    // The last polygon then differs from the goal's, and the result is emptied.
    corridor.resize(count > 0 && corridor[count - 1] == to.polygon ? count : 0);
    return corridor;
}

bool NavWorld::FindPath(Vec3 from, Vec3 to, NavPath& path) const {
    path.corners.clear();
    const auto start = Nearest(from);
    const auto end = Nearest(to);
    if (!start || !end) return false;
    const std::vector<dtPolyRef> corridor = FindCorridor(*start, *end);
    if (corridor.empty()) return false;

    int count = 0;
    // Detour writes straight into the array, so it gets its full room first and is cut to the
    // count afterwards.
    path.corners.resize(MaxCorners);
    _query->findStraightPath(&start->position.x, &end->position.x, corridor.data(), static_cast<int>(corridor.size()),
                             &path.corners[0].x, nullptr, nullptr, &count, MaxCorners);
    path.corners.resize(count);
    return count > 0;
}

bool NavWorld::IsStraightWayFree(const MeshPoint& from, Vec3 to) const {
    dtRaycastHit hit{};
    _query->raycast(from.polygon, &from.position.x, &to.x, Filter(), 0, &hit);
    // The ray's t is the share of the way covered before a wall, and a huge value if it meets
    // none, so 1 or more means a clear way.
    return hit.t >= 1;
}

void NavWorld::Step(float seconds) {
    bool isAnySteering = false;
    // Unlike ||, the |= does not stop early, so every walker prepares even after one has asked for
    // the crowd.
    for (Walker* walker : walkers) isAnySteering |= walker->Prepare();
    if (isAnySteering) _crowd->update(seconds, nullptr);
    for (Walker* walker : walkers) walker->Follow(seconds);
}

} // namespace Engine
