// Path queries through NavigationMesh::FindPath against raw Detour (two findNearestPoly, findPath,
// findStraightPath) on the same mesh and the same query pairs, timed in alternating blocks in the
// same run. Reported per query, with the throughput ratio ours / raw (goal: at least 0.95).
#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "support/allocation_counter.h"
#include "velmora/host/navigation/backend/nav_mesh_file.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/scene/world.h"

namespace {

using namespace Velmora;

struct Pair {
  Vector3 start, end;
};

// A 60 x 60 floor with a 6 x 6 grid of pillars: a few hundred polygons, paths with many corners.
void BuildLevel(World& world) {
  Entity& floor = world.CreateEntity("Floor");
  floor.GetTransform().SetPosition({30, -0.5f, 30});
  floor.AddComponent<NavMeshSurface>()._Size = {60, 1, 60};
  for (int i = 0; i < 6; ++i) {
    for (int j = 0; j < 6; ++j) {
      Entity& pillar = world.CreateEntity("Pillar");
      pillar.GetTransform().SetPosition({5.f + 10 * i, 1, 5.f + 10 * j});
      pillar.GetTransform().SetEulerAngles({0, 15.f * (i + j), 0});
      pillar.AddComponent<NavMeshObstacle>()._Size = {4, 2, 4};
    }
  }
}

// The raw baseline: the same calls, buffers and filter on a copy of the same tile.
class RawDetour {
 public:
  explicit RawDetour(const std::vector<uint8_t>& tile) {
    auto* data = static_cast<unsigned char*>(dtAlloc(static_cast<int>(tile.size()), DT_ALLOC_PERM));
    std::memcpy(data, tile.data(), tile.size());
    nav_ = dtAllocNavMesh();
    nav_->init(data, static_cast<int>(tile.size()), DT_TILE_FREE_DATA);
    query_ = dtAllocNavMeshQuery();
    query_->init(nav_, 4096);
  }
  ~RawDetour() {
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(nav_);
  }
  int FindPath(const float* start, const float* end) {
    const float extents[3] = {2, 4, 2};
    dtPolyRef startRef = 0, endRef = 0;
    float startOn[3], endOn[3];
    query_->findNearestPoly(start, extents, &filter_, &startRef, startOn);
    query_->findNearestPoly(end, extents, &filter_, &endRef, endOn);
    int polys = 0;
    query_->findPath(startRef, endRef, startOn, endOn, &filter_, path_, &polys, kMaxPolys);
    int count = 0;
    query_->findStraightPath(startOn, endOn, path_, polys, corners_, nullptr, nullptr, &count,
                             kMaxCorners);
    return count;
  }

 private:
  static constexpr int kMaxPolys = 2048;
  static constexpr int kMaxCorners = 512;
  dtNavMesh* nav_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  dtQueryFilter filter_;
  dtPolyRef path_[kMaxPolys];
  float corners_[kMaxCorners * 3];
};

void BM_NavigationPathQuery(benchmark::State& state) {
  World world;
  BuildLevel(world);
  NavigationMesh& nav = world.GetService<NavigationMesh>();
  if (!nav.Build()) {
    state.SkipWithError("the level did not build");
    return;
  }
  const std::string file =
      (std::filesystem::temp_directory_path() / "velmora_navigation_bench.navmesh").string();
  nav.Save(file);
  RawDetour raw(detail::ReadNavMeshFile(file).tile);
  std::filesystem::remove(file);

  // Reachable pairs only, so both sides do the whole sequence for every query.
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> coord(1, 59);
  std::vector<Pair> pairs;
  std::vector<Vector3> corners;
  size_t cornerCount = 0;
  while (pairs.size() < 1000) {
    const Pair p{{coord(rng), 0, coord(rng)}, {coord(rng), 0, coord(rng)}};
    if (!nav.FindPath(p.start, p.end, corners)) continue;
    pairs.push_back(p);
    cornerCount += corners.size();
  }

  using Clock = std::chrono::steady_clock;
  double oursSeconds = 0, rawSeconds = 0;
  long long allocations = 0;
  for (auto _ : state) {
    VelmoraBench::AllocationCounter::Start();
    const auto a = Clock::now();
    for (const Pair& p : pairs) {
      nav.FindPath(p.start, p.end, corners);
      benchmark::DoNotOptimize(corners.data());
    }
    const auto b = Clock::now();
    allocations += VelmoraBench::AllocationCounter::Stop();
    for (const Pair& p : pairs) {
      const float s[3] = {p.start.x, p.start.y, p.start.z};
      const float e[3] = {p.end.x, p.end.y, p.end.z};
      benchmark::DoNotOptimize(raw.FindPath(s, e));
    }
    const auto c = Clock::now();
    oursSeconds += std::chrono::duration<double>(b - a).count();
    rawSeconds += std::chrono::duration<double>(c - b).count();
  }
  const double queries = static_cast<double>(state.iterations()) * pairs.size();
  state.counters["polygons"] = static_cast<double>(nav.PolygonCount());
  state.counters["corners_per_path"] = static_cast<double>(cornerCount) / pairs.size();
  state.counters["ours_us_per_query"] = oursSeconds / queries * 1e6;
  state.counters["raw_us_per_query"] = rawSeconds / queries * 1e6;
  state.counters["throughput_ratio"] = rawSeconds / oursSeconds;
  state.counters["ours_allocs_per_query"] = static_cast<double>(allocations) / queries;
}

// Fixed: every run times the same 1,000 queries the same number of times.
BENCHMARK(BM_NavigationPathQuery)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
