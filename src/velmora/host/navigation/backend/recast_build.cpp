/*
 * Turns walkable triangles and obstacles into the bytes of one Detour tile. The triangles become a
 * grid of height spans, which is filtered, compacted, cut by the obstacles and shrunk by the agent
 * radius; what remains is split into regions, outlined and turned into polygons for Detour to
 * pack. Each stage works on the result of the one before, so their order is fixed. On failure the
 * result is empty and error says why; on success error is left untouched.
 */
#include "velmora/host/navigation/backend/recast_build.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>

namespace Velmora::detail {
namespace {

// Recast's structures, freed by their own functions.
template <class T, void (*Free)(T*)>
struct Freer {
  void operator()(T* p) const { Free(p); }
};
// Lets each early return below free whatever has been allocated so far.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

// Grids beyond this many cells are refused rather than eating the memory.
constexpr long long kMaxCells = 4096LL * 4096LL;
constexpr int kVertsPerPoly = 6;
constexpr unsigned short kWalkableFlag = 1;

}  // namespace

std::vector<uint8_t> BuildNavTile(const NavInput& in, const NavMeshBuildSettings& s,
                                  std::string& error) {
  if (in.Empty()) {
    error = "no walkable surfaces";
    return {};
  }
  // Written as negations, the first three tests also refuse NaN, for which every comparison is
  // false. Radius and climb may be 0.
  if (!(s.cellSize > 0) || !(s.cellHeight > 0) || !(s.agentHeight > 0) || s.agentRadius < 0 ||
      s.agentClimb < 0) {
    error = "cell sizes and agent height must be positive";
    return {};
  }
  rcContext ctx(false);
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof(cfg));
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.maxSlope;
  // Height and radius round up and climb rounds down, so the agent in cells is never smaller or a
  // better climber than the real one. With 0.3 high cells, a height of 2 needs 7 cells and a climb
  // of 0.4 gives 1.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
  // Twelve world units expressed in cells: 48 at a cell size of 0.25.
  cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region sizes count cells, not world units: 64 cells of 0.25 by 0.25 cover 4 square units.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  cfg.maxVertsPerPoly = kVertsPerPoly;
  cfg.detailSampleDist = cfg.cs * 6;
  cfg.detailSampleMaxError = cfg.ch;

  const int nv = static_cast<int>(in.vertices.size() / 3);
  const int nt = static_cast<int>(in.triangles.size() / 3);
  rcCalcBounds(in.vertices.data(), nv, cfg.bmin, cfg.bmax);
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  // Widened before multiplying, as the product of two large ints could overflow and slip under the
  // limit.
  if (static_cast<long long>(cfg.width) * cfg.height > kMaxCells) {
    error = "the walkable area is too large for its cell size";
    return {};
  }

  Owned<rcHeightfield, rcFreeHeightField> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax,
                                     cfg.cs, cfg.ch)) {
    error = "out of memory for the height field";
    return {};
  }
  // Triangles start as unwalkable; the marking call changes just those within the slope limit.
  std::vector<unsigned char> areas(nt, RC_NULL_AREA);
  rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, in.vertices.data(), nv, in.triangles.data(),
                          nt, areas.data());
  if (!rcRasterizeTriangles(&ctx, in.vertices.data(), nv, in.triangles.data(), areas.data(), nt,
                            *solid, cfg.walkableClimb)) {
    error = "rasterising failed";
    return {};
  }
  // This filter makes low steps walkable again, so it runs before the two that rule out ledges and
  // low headroom; run later, it could undo their work.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Owned<rcCompactHeightfield, rcFreeCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf ||
      !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf)) {
    error = "compacting the height field failed";
    return {};
  }
  // The later stages read the compact field, so the larger structure can go before more memory is
  // needed.
  solid.reset();
  // Obstacles first, so the erosion keeps agents an agent radius away from them too.
  for (const NavObstacle& o : in.obstacles) {
    // The blocked range starts one climb below the obstacle, so with minY 1 and a climb of 0.4
    // floor from 0.6 up is blocked too.
    rcMarkConvexPolyArea(&ctx, o.footprint.data(), static_cast<int>(o.footprint.size() / 3),
                         o.minY - s.agentClimb, o.maxY, RC_NULL_AREA, *chf);
  }
  // Regions grow from the distance field, which must therefore describe the area already eroded.
  // The 0 is the border size; a lone tile has no neighbours to overlap.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf) || !rcBuildDistanceField(&ctx, *chf) ||
      !rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
    error = "building regions failed";
    return {};
  }
  Owned<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  Owned<rcPolyMesh, rcFreePolyMesh> mesh(rcAllocPolyMesh());
  Owned<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!contours || !mesh || !detail ||
      !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours) ||
      !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh) ||
      !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError,
                             *detail)) {
    error = "building polygons failed";
    return {};
  }
  // Recast reports success even when no polygon is left.
  if (mesh->npolys == 0) {
    error = "nothing is walkable for an agent of this size";
    return {};
  }
  // Every walkable polygon gets a flag, so the default query filter (all flags) accepts it.
  for (int i = 0; i < mesh->npolys; ++i) {
    mesh->flags[i] = mesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;
  }

  dtNavMeshCreateParams params;
  // The zeroed fields include the off-mesh connections, so the tile has none, as CheckTile
  // requires.
  std::memset(&params, 0, sizeof(params));
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // Detour takes the agent's size in world units here, unlike the cell counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentClimb;
  rcVcopy(params.bmin, mesh->bmin);
  rcVcopy(params.bmax, mesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "the mesh is too large for one tile";
    return {};
  }
  // Copied because the buffer comes from Detour's allocator and has to go back through dtFree,
  // which a vector would not call.
  std::vector<uint8_t> tile(data, data + size);
  dtFree(data);
  return tile;
}

}  // namespace Velmora::detail
