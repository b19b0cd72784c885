#pragma once
// The navigation mesh of a game world, built with Recast from the walkable surfaces and obstacles
// of the loaded scenes (once after each scene load that changed them, or at the first path request
// after a change), or loaded from a baked file. Path requests go over all areas. Reach it with
// GetWorld().GetService<NavigationMesh>().
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "velmora/host/math/types.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/scene/world_service.h"

namespace Velmora {

namespace detail {
class DetourMesh;
}

class NavigationMesh : public WorldService {
 public:
  explicit NavigationMesh(World& world);
  ~NavigationMesh() override;

  // Builds now from the enabled surfaces and obstacles, with the first NavMeshSettings found (or
  // the defaults). False, with no mesh, when nothing walkable came out; a warning says why when
  // there were surfaces.
  bool Build();
  bool IsBuilt() const { return mesh_ != nullptr; }
  // The settings the current mesh was built with.
  const NavMeshBuildSettings& Settings() const { return settings_; }

  // Fills `corners` with the path's corner points in order, the first being the start snapped to
  // the mesh and the last the end snapped to it. Leaves it empty, and returns false, when either
  // point is off the mesh (more than 2 units aside or 4 above or below) or no full path joins them.
  bool FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners);

  // A binary file with a header, a version and a checksum. Save throws Fault when there is no mesh
  // or the file cannot be written; Load throws Fault for a missing, damaged or foreign file and
  // then keeps the current mesh.
  void Save(const std::string& path) const;
  void Load(const std::string& path);

  // For the debug views: wall-clock seconds spent building and finding paths since the service was
  // made, and the paths being followed: the last one found into each caller's corner list (a
  // newer path into the same list replaces it), for kRecentSeconds of game time, kRecentPaths at
  // most.
  double QuerySeconds() const { return querySeconds_; }
  struct FoundPath {
    std::vector<Vector3> corners;
    double time = 0;             // game time it was found at
    const void* list = nullptr;  // the caller's list it was found into
  };
  static constexpr size_t kRecentPaths = 64;
  static constexpr double kRecentSeconds = 10;
  const std::vector<FoundPath>& RecentPaths() const { return recentPaths_; }
  // Paths are kept only while asked for (the view shows them): a frame otherwise allocates nothing.
  void KeepRecentPaths(bool on) {
    keepPaths_ = on;
    if (!on) recentPaths_.clear();
  }

  // The mesh's polygons as vertex lists (3 to 6 corners each), for drawing.
  size_t PolygonCount() const;
  void ForEachPolygon(const std::function<void(std::span<const Vector3>)>& visit) const;

  // Called by surfaces, obstacles and settings as they come and go.
  void MarkDirty() { dirty_ = true; }
  bool IsDirty() const { return dirty_; }

 private:
  void OnSceneLoaded();

  std::unique_ptr<detail::DetourMesh> mesh_;
  NavMeshBuildSettings settings_;
  bool dirty_ = false;
  double querySeconds_ = 0;
  std::vector<FoundPath> recentPaths_;
  bool keepPaths_ = false;
};

}  // namespace Velmora
