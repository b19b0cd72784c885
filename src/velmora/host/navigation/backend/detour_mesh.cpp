/*
 * Holds one Detour mesh made from a single tile and answers path requests on it. The constructor
 * gives Detour its own copy of the tile and then binds the query object to the mesh. FindPath
 * snaps both ends to polygons, searches a chain of polygons between them and straightens it into
 * corners. It overwrites buffers that belong to the object, so two searches must not run on one
 * object at once. The polygon walk reads the mesh directly, without the query.
 */
#include "velmora/host/navigation/backend/detour_mesh.h"

#include <DetourAlloc.h>

#include <cstring>

#include "velmora/host/core/fault.h"

namespace Velmora::detail {
namespace {

constexpr int kQueryNodes = 4096;

}  // namespace

DetourMesh::DetourMesh(std::vector<uint8_t> tile)
    : tile_(std::move(tile)),
      nav_(dtAllocNavMesh()),
      query_(dtAllocNavMeshQuery()),
      path_(std::make_unique<dtPolyRef[]>(kMaxPathPolys)),
      corners_(std::make_unique<float[]>(kMaxCorners * 3)) {
  // A constructor that throws never reaches the destructor, so the two raw pointers are released
  // here; the vector and the buffers release themselves.
  auto fail = [this](const char* why) {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(nav_);
    throw Fault(why);
  };
  if (!nav_ || !query_) fail("out of memory for the navigation mesh");
  // Detour takes ownership of a buffer from its own allocator.
  auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile_.size()), DT_ALLOC_PERM));
  if (!data) fail("out of memory for the navigation mesh");
  std::memcpy(data, tile_.data(), tile_.size());
  // The flag hands the buffer to the mesh only when init succeeds. After a failure it still
  // belongs to this function, hence the dtFree.
  if (dtStatusFailed(nav_->init(data, static_cast<int>(tile_.size()), DT_TILE_FREE_DATA))) {
    dtFree(data);
    fail("the navigation mesh data is not valid");
  }
  if (dtStatusFailed(query_->init(nav_, kQueryNodes))) fail("out of memory for navigation queries");
}

DetourMesh::~DetourMesh() {
  // The query holds a pointer to the mesh, so it goes first.
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(nav_);
}

// The list is emptied before anything can fail, so a false result leaves no corners from an
// earlier call.
bool DetourMesh::FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) {
  corners.clear();
  const float from[3] = {start.x, start.y, start.z};
  const float to[3] = {end.x, end.y, end.z};
  dtPolyRef fromRef = 0, toRef = 0;
  float fromOnMesh[3], toOnMesh[3];
  // Finding no polygon within the extents still counts as success and leaves the reference at 0,
  // so both are tested.
  if (dtStatusFailed(
          query_->findNearestPoly(from, kSearchExtents, &filter_, &fromRef, fromOnMesh)) ||
      !fromRef ||
      dtStatusFailed(query_->findNearestPoly(to, kSearchExtents, &filter_, &toRef, toOnMesh)) ||
      !toRef) {
    return false;
  }
  int polys = 0;
  // Running out of nodes or of room in path_ is not a failed status either; the last polygon tells
  // whether the goal was reached.
  const dtStatus found = query_->findPath(fromRef, toRef, fromOnMesh, toOnMesh, &filter_,
                                          path_.get(), &polys, kMaxPathPolys);
  // A partial path ends short of the goal: the goal is not reachable.
  if (dtStatusFailed(found) || polys == 0 || path_[polys - 1] != toRef) return false;
  int count = 0;
  // The corners begin at the snapped start, not at the point the caller gave.
  if (dtStatusFailed(query_->findStraightPath(fromOnMesh, toOnMesh, path_.get(), polys,
                                              corners_.get(), nullptr, nullptr, &count,
                                              kMaxCorners))) {
    return false;
  }
  const float* p = corners_.get();
  // Room for a longer path than this one, so a caller re-planning every so often stops growing
  // its list after the first few searches.
  if (corners.capacity() < static_cast<size_t>(count))
    corners.reserve(static_cast<size_t>(count) * 2);
  for (int i = 0; i < count; ++i, p += 3) corners.emplace_back(p[0], p[1], p[2]);
  return count > 0;
}

size_t DetourMesh::PolygonCount() const {
  size_t count = 0;
  ForEachPolygon([&](std::span<const Vector3>) { ++count; });
  return count;
}

void DetourMesh::ForEachPolygon(const std::function<void(std::span<const Vector3>)>& visit) const {
  const dtNavMesh& nav = *nav_;
  // One array serves the whole walk, so a visitor must copy the corners it wants to keep after it
  // returns.
  Vector3 corners[DT_VERTS_PER_POLYGON];
  for (int t = 0; t < nav.getMaxTiles(); ++t) {
    const dtMeshTile* tile = nav.getTile(t);
    // An unused tile slot has no header.
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION) continue;
      for (int k = 0; k < poly.vertCount; ++k) {
        // Vertices are packed as three floats each, so vertex 5 begins at float 15.
        const float* v = &tile->verts[poly.verts[k] * 3];
        corners[k] = {v[0], v[1], v[2]};
      }
      visit(std::span<const Vector3>(corners, poly.vertCount));
    }
  }
}

}  // namespace Velmora::detail
