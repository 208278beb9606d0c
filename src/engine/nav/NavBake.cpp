/*
 * Turns box footprints into a Detour navigation mesh by way of Recast. Floors are rasterised into
 * a height field, walls are cut out of it, what remains is shrunk by the clearance, and regions,
 * contours and polygons are built from that. The largest connected set of polygons is flagged
 * before Detour's data is made, because that data copies the flags. A step that fails, or a lack
 * of floors, gives a result whose mesh is null.
 */
#include "engine/nav/NavBake.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Engine {
namespace {

constexpr float Cell = 0.05f;
constexpr float CellHeight = 0.02f;
constexpr float Headroom = 1.8f;
constexpr float Climb = 0.2f;
// Recast counts heights in whole cells: 1.8 / 0.02 gives 90 for the headroom, and 0.2 / 0.02 gives
// 10 for the climb.
constexpr int HeadroomCells = static_cast<int>(Headroom / CellHeight);
constexpr int ClimbCells = static_cast<int>(Climb / CellHeight);
// In cells of 0.05 m: outline edges are split beyond 3 m, and may stray 0.06 m from the true
// border.
constexpr int LongestEdgeCells = 60;
constexpr float OutlineErrorCells = 1.2f;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Mark(rcContext& context, rcCompactHeightfield& field, std::span<const NavFootprint> footprints, NavAreaKind kind,
          unsigned char area) {
    for (const NavFootprint& footprint : footprints) {
        if (footprint.kind != kind) continue;
        // The marked volume starts a headroom below the foot, so a box that hangs too low to walk
        // under also marks the floor beneath it. One from 1 m to 2 m marks floors between -0.8 m
        // and 2.2 m.
        rcMarkConvexPolyArea(&context, &footprint.top[0].x, 4, footprint.bottom - Headroom, footprint.top[0].y + Climb,
                             area, field);
    }
}

/// The cells a walker may stand on. Walls are cut out as footprints, which leaves no islands in or on them.
bool FindWalkableCells(rcContext& context, std::span<const NavFootprint> footprints, float clearance,
                       rcCompactHeightfield& cells) {
    // The limits start inside out, so without any floor low stays above high and the test below
    // gives up.
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const NavFootprint& footprint : footprints) {
        if (footprint.kind != NavAreaKind::Floor) continue;
        for (const Vec3& corner : footprint.top) {
            low = glm::min(low, corner);
            high = glm::max(high, corner);
        }
    }
    if (low.x > high.x) return false;
    // Just under a whole number of cells, so that the top of the lowest floor's cell is the floor itself.
    low.y -= CellHeight * 0.99f;
    high.y += Headroom;

    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, Cell, &width, &depth);
    const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
    if (!rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, Cell, CellHeight)) return false;
    for (const NavFootprint& footprint : footprints) {
        if (footprint.kind != NavAreaKind::Floor) continue;
        const auto& top = footprint.top;
        // The corners run in order round the top, so these two triangles share the diagonal from 0
        // to 2 and cover it all.
        rcRasterizeTriangle(&context, &top[0].x, &top[1].x, &top[2].x, RC_WALKABLE_AREA, *solid, ClimbCells);
        rcRasterizeTriangle(&context, &top[0].x, &top[2].x, &top[3].x, RC_WALKABLE_AREA, *solid, ClimbCells);
    }
    if (!rcBuildCompactHeightfield(&context, HeadroomCells, ClimbCells, *solid, cells)) return false;

    // The order matters. Walls are cut before the erosion, which then keeps the clearance from
    // them as well as from the floor's edge; tight areas are cut after it, so no clearance is
    // added round them.
    Mark(context, cells, footprints, NavAreaKind::Wall, RC_NULL_AREA);
    // Rounding keeps 0.25 / 0.05 at 5 cells even if the division falls just short of it.
    if (!rcErodeWalkableArea(&context, static_cast<int>(std::round(clearance / Cell)), cells)) return false;
    Mark(context, cells, footprints, NavAreaKind::Tight, RC_NULL_AREA);
    Mark(context, cells, footprints, NavAreaKind::Costly, BakedNavMesh::CostlyArea);
    return true;
}

/// Flags the largest connected piece, so that "the nearest point" is never one that nobody can get to.
void FlagReachable(rcPolyMesh& mesh) {
    std::vector<bool> seen(mesh.npolys);
    std::vector<int> largest;
    for (int first = 0; first < mesh.npolys; ++first) {
        if (seen[first]) continue;
        seen[first] = true;
        std::vector<int> piece{first};
        // The piece serves as its own queue: neighbours are appended while it is being walked, so
        // it goes by index, since push_back may move the storage.
        for (size_t i = 0; i < piece.size(); ++i) {
            // Each polygon has 2 * nvp entries, first its vertices, then its neighbours. With an
            // nvp of 6, the neighbours of polygon 2 start at entry 30.
            const unsigned short* neighbours = mesh.polys + (piece[i] * 2 + 1) * mesh.nvp;
            for (const int neighbour : std::span(neighbours, mesh.nvp)) {
                // An edge with nothing beyond it holds 0xffff, which the first test turns away
                // before it can index `seen`.
                if (neighbour >= mesh.npolys || seen[neighbour]) continue;
                seen[neighbour] = true;
                piece.push_back(neighbour);
            }
        }
        if (piece.size() > largest.size()) largest = std::move(piece);
    }
    // The other polygons keep flags of 0, which a filter that asks for Reachable refuses.
    for (const int polygon : largest) mesh.flags[polygon] = BakedNavMesh::Reachable;
}

BakedNavMesh Assemble(const rcPolyMesh& polygons, float clearance) {
    // The fields left at zero mean no detail mesh and no off-mesh links, so heights come from the
    // polygons themselves.
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyAreas = polygons.areas;
    params.polyFlags = polygons.flags;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.walkableHeight = Headroom;
    params.walkableRadius = clearance;
    params.walkableClimb = Climb;
    params.cs = Cell;
    params.ch = CellHeight;
    params.buildBvTree = true;
    std::copy_n(polygons.bmin, 3, params.bmin);
    std::copy_n(polygons.bmax, 3, params.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) return {};
    BakedNavMesh baked{{dtAllocNavMesh(), {}}};
    // With DT_TILE_FREE_DATA the mesh takes over the block and frees it with itself. Only when
    // init fails is the block still ours to free.
    if (dtStatusSucceed(baked.mesh->init(data, size, DT_TILE_FREE_DATA))) return baked;
    dtFree(data);
    return {};
}

} // namespace

void NavMeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}

BakedNavMesh BakeNavMesh(std::span<const NavFootprint> footprints, float clearance) {
    // False turns off Recast's logging and timing.
    rcContext context(false);
    const Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    // Each step feeds on the one before, and the chain stops at the first that fails. Regions
    // under 400 cells, which is 1 square metre, may be merged into their neighbours, but none is
    // dropped for being small.
    const bool isBuilt = FindWalkableCells(context, footprints, clearance, *cells) &&
                         rcBuildDistanceField(&context, *cells) && rcBuildRegions(&context, *cells, 0, 0, 400) &&
                         rcBuildContours(&context, *cells, OutlineErrorCells, LongestEdgeCells, *contours) &&
                         rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    if (!isBuilt) return {};
    FlagReachable(*polygons);
    return Assemble(*polygons, clearance);
}

} // namespace Engine
