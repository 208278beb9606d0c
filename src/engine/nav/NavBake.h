#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/nav/NavArea.h"

class dtNavMesh;

namespace Engine {

/// A `NavArea` as it stands in the world: the four corners of its top, in order round it, and the height of its foot.
struct NavFootprint {
    NavAreaKind kind = NavAreaKind::Floor;
    std::array<Vec3, 4> top;
    float bottom = 0;
};

struct NavMeshDeleter {
    void operator()(dtNavMesh* mesh) const;
};

/// The mesh for walkers of one size, and the marks on its polygons.
struct BakedNavMesh {
    static constexpr unsigned short Reachable = 1; ///< Polygon flag: part of the largest connected piece.
    static constexpr unsigned char CostlyArea = 1;

    std::unique_ptr<dtNavMesh, NavMeshDeleter> mesh; ///< Null when there is nowhere to walk.
};

/// Builds the mesh, which keeps `clearance` metres away from walls and from the floor's edge.
BakedNavMesh BakeNavMesh(std::span<const NavFootprint> footprints, float clearance);

} // namespace Engine
