/*
 * Owns the navigation mesh and decides when it is rebuilt. A dirty flag set by the components is
 * acted on after a scene load or at the next FindPath, and both go through Build, which gathers
 * geometry, has a tile made and wraps it in a DetourMesh. Load replaces the mesh from a file
 * instead.
 */
#include "velmora/host/navigation/navigation_mesh.h"

#include <chrono>

#include "velmora/host/navigation/backend/detour_mesh.h"
#include "velmora/host/navigation/nav_geometry.h"
#include "velmora/host/navigation/backend/nav_mesh_file.h"
#include "velmora/host/navigation/backend/recast_build.h"
#include "velmora/host/scene/world.h"

namespace Velmora {

NavigationMesh::NavigationMesh(World& world) : WorldService(world) {
  // The lambda captures `this`, so the destructor must remove it, using the same key.
  world.SceneLoaded.Add([this](const std::string&) { OnSceneLoaded(); }, nullptr, this);
}

NavigationMesh::~NavigationMesh() { GetWorld().SceneLoaded.RemoveKey(this); }

void NavigationMesh::OnSceneLoaded() {
  if (!dirty_) return;
  // Other scene-loaded listeners still run when the scene holds a bad surface.
  try {
    Build();
  } catch (const Fault& f) {
    GetWorld().GetLog().Error(std::string("Navigation mesh not built: ") + f.what());
  }
}

bool NavigationMesh::Build() {
  const auto began = std::chrono::steady_clock::now();
  // Adds the elapsed time in its destructor, so early returns and exceptions are counted too.
  struct Timed {
    std::chrono::steady_clock::time_point began;
    double& total;
    ~Timed() {
      total += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    }
  } timed{began, querySeconds_};
  // Cleared before the work, so a failed build is not retried on each path request until something
  // marks the mesh dirty again.
  dirty_ = false;
  mesh_.reset();
  World& world = GetWorld();
  const NavMeshSettings* sceneSettings = nullptr;
  for (NavMeshSettings* s : world.FindAll<NavMeshSettings>()) {
    if (s->IsActiveAndEnabled()) {
      sceneSettings = s;
      break;
    }
  }
  settings_ = sceneSettings ? sceneSettings->Settings() : NavMeshBuildSettings{};
  const detail::NavInput input = detail::CollectNavInput(world);
  if (input.Empty()) return false;
  std::string error;
  std::vector<uint8_t> tile = detail::BuildNavTile(input, settings_, error);
  if (tile.empty()) {
    world.GetLog().Warning("Navigation mesh not built: " + error);
    return false;
  }
  mesh_ = std::make_unique<detail::DetourMesh>(std::move(tile));
  return true;
}

bool NavigationMesh::FindPath(Vector3 start, Vector3 end, std::vector<Vector3>& corners) {
  if (dirty_) Build();  // timed on its own
  // Started after Build, which adds its own time; otherwise a rebuild would count twice.
  const auto began = std::chrono::steady_clock::now();
  bool found = false;
  if (!mesh_) {
    corners.clear();
  } else {
    found = mesh_->FindPath(start, end, corners);
  }
  if (found && keepPaths_) {
    const double now = GetWorld().GetTime().TimeSinceStart();
    // Drops paths older than kRecentSeconds and the caller's previous one; the list address serves
    // only as an identity.
    std::erase_if(recentPaths_, [&](const FoundPath& p) {
      return now - p.time > kRecentSeconds || p.list == &corners;
    });
    // New paths go to the back, so the front is the oldest.
    if (recentPaths_.size() >= kRecentPaths) recentPaths_.erase(recentPaths_.begin());
    recentPaths_.push_back({corners, now, &corners});
  }
  querySeconds_ += std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  return found;
}

void NavigationMesh::Save(const std::string& path) const {
  if (!mesh_) throw Fault("navigation mesh file \"" + path + "\": there is no mesh to save");
  detail::WriteNavMeshFile(path, {settings_, mesh_->Tile()});
}

void NavigationMesh::Load(const std::string& path) {
  detail::NavMeshFile file = detail::ReadNavMeshFile(path);
  // Reading and construction come before any member changes, so a throw leaves the current mesh in
  // place.
  auto mesh = std::make_unique<detail::DetourMesh>(std::move(file.tile));
  mesh_ = std::move(mesh);
  settings_ = file.settings;
  // Keeps the next FindPath from rebuilding over the loaded mesh.
  dirty_ = false;
}

size_t NavigationMesh::PolygonCount() const { return mesh_ ? mesh_->PolygonCount() : 0; }

void NavigationMesh::ForEachPolygon(
    const std::function<void(std::span<const Vector3>)>& visit) const {
  if (mesh_) mesh_->ForEachPolygon(visit);
}

}  // namespace Velmora
