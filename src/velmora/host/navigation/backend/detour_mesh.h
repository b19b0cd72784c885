#pragma once
// Internal: a built or loaded mesh in Detour, with the query object and buffers that path requests
// reuse (no allocation per request).
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "velmora/host/math/types.h"

namespace Velmora::detail {

class DetourMesh {
 public:
  // How far from the mesh a path's ends may lie and still snap to it: 2 units aside, 4 up or down.
  static constexpr float kSearchExtents[3] = {2.f, 4.f, 2.f};

  // Throws Fault when Detour does not accept the tile.
  explicit DetourMesh(std::vector<uint8_t> tile);
  ~DetourMesh();
  DetourMesh(const DetourMesh&) = delete;
  DetourMesh& operator=(const DetourMesh&) = delete;

  bool FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners);
  size_t PolygonCount() const;
  void ForEachPolygon(const std::function<void(std::span<const Vector3>)>& visit) const;
  const std::vector<uint8_t>& Tile() const { return tile_; }

 private:
  static constexpr int kMaxPathPolys = 2048;
  static constexpr int kMaxCorners = 512;

  std::vector<uint8_t> tile_;  // kept for saving; Detour has its own copy
  dtNavMesh* nav_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;  // every area, every walkable polygon
  std::unique_ptr<dtPolyRef[]> path_;
  std::unique_ptr<float[]> corners_;
};

}  // namespace Velmora::detail
