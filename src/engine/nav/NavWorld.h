#pragma once

#include <DetourCrowd.h>

#include "engine/base/Static.h"
#include "engine/nav/NavBake.h"
#include "engine/nav/Navigation.h"

namespace Engine {

class Walker;

/// A point of the mesh.
struct MeshPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The scene's mesh and the crowd that walks on it.
class NavWorld {
public:
    static constexpr int MaxCorners = 48;

    /// Builds the mesh from the scene as it stands.
    NavWorld();
    /// Built on first use.
    static NavWorld& Current();
    static bool IsBuilt() { return StaticStore::instance<NavWorld> != nullptr; }

    std::optional<MeshPoint> Nearest(Vec3 point) const;
    /// The polygons on the way; none if there is no way.
    std::vector<dtPolyRef> FindCorridor(const MeshPoint& from, const MeshPoint& to) const;
    bool FindPath(Vec3 from, Vec3 to, NavPath& path) const;
    bool IsStraightWayFree(const MeshPoint& from, Vec3 to) const;

    // Only with a mesh.
    dtCrowd& Crowd() const { return *_crowd; }
    dtNavMeshQuery* Query() const { return _query.get(); }
    const dtQueryFilter* Filter() const { return _crowd->getFilter(0); }

    /// In the order in which they were enabled; each enters and leaves by itself.
    std::vector<Walker*> walkers;

    void Step(float seconds);

private:
    static std::vector<NavFootprint> CollectFootprints();

    BakedNavMesh _baked;
    std::unique_ptr<dtNavMeshQuery, decltype(&dtFreeNavMeshQuery)> _query{nullptr, dtFreeNavMeshQuery};
    std::unique_ptr<dtCrowd, decltype(&dtFreeCrowd)> _crowd{nullptr, dtFreeCrowd};
};

} // namespace Engine
