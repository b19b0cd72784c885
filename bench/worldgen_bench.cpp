// Building levels from templates: a 2,000-tile road (the road generator's tile step along a fixed
// winding walk, and the random walk on its own) and a 256 x 256 drawing autotiled by the dungeon
// generator, each against copying the same templates from the template store in a plain loop
// (one World::Instantiate, placement and parenting per copy). The pooled variant hands the same
// copies out through the object pool. Every benchmark runs a fixed number of iterations and
// reports, beside its times, the heap allocations per copy; "ratio" is generator time / plain loop
// time.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/render/mesh.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/render/texture.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/grid/dungeon_generator_3d.h"
#include "velmora/worldgen/road/road_dungeon_genarator.h"
#include "velmora/worldgen/road/road_walk.h"

// Every heap allocation of the process, counted. The replaced operators pair malloc with free;
// GCC cannot see that through the library's inlined deletes.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
std::atomic<long long> g_allocations{0};
}
void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Velmora;
using Clock = std::chrono::steady_clock;

constexpr int kRoadTiles = 2000;
constexpr int kDrawingSide = 256;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// A tile template as the samples make them: a root and one child with a mesh, drawn or not. The
// host's visibility list finds a renderer by a linear search when it registers, so tens of
// thousands of drawn copies cost that search each; the drawing benchmark leaves the renderer out
// to time the generator rather than that list.
Entity& TileTemplate(World& world, const char* name, bool drawn = true) {
  static auto mesh = Mesh::Cube();
  Entity& root = world.CreateEntityIn(world.TemplateStore(), name);
  Entity& visual = world.CreateEntity("Visual", &root);
  visual.AddComponent<MeshFilter>().mesh = mesh;
  if (drawn) visual.AddComponent<MeshRenderer>();
  return root;
}

// A winding walk of `n` points: runs of 7 steps, turning alternately left and right, so it holds
// caps, straight pieces and both corners.
std::vector<Vector3> WindingWalk(int n) {
  std::vector<Vector3> walk;
  int x = 0, z = 0, dir = 0;  // 0: +x, 1: +z
  for (int i = 0; i < n; ++i) {
    walk.emplace_back(static_cast<float>(x), 0.f, static_cast<float>(z));
    if (i % 7 == 6) dir = 1 - dir;
    (dir == 0 ? x : z) += 1;
  }
  return walk;
}

struct Timing {
  double seconds = 0;
  long long allocations = 0;
  long long copies = 0;
  template <class F>
  void Run(F&& f) {
    const long long before = g_allocations.load();
    const auto start = Clock::now();
    copies += f();
    seconds += Seconds(start);
    allocations += g_allocations.load() - before;
  }
};

void Report(benchmark::State& state, const Timing& gen, const Timing& loop) {
  const double n = static_cast<double>(state.iterations());
  state.counters["gen_ms"] = benchmark::Counter(1000 * gen.seconds / n);
  state.counters["loop_ms"] = benchmark::Counter(1000 * loop.seconds / n);
  state.counters["ratio"] = benchmark::Counter(gen.seconds / loop.seconds);
  state.counters["copies"] = benchmark::Counter(static_cast<double>(gen.copies) / n);
  state.counters["gen_allocs_per_copy"] =
      benchmark::Counter(static_cast<double>(gen.allocations) / static_cast<double>(gen.copies));
  state.counters["loop_allocs_per_copy"] =
      benchmark::Counter(static_cast<double>(loop.allocations) / static_cast<double>(loop.copies));
}

// The plain loop: each copy made from the template store, placed and put under one parent.
long long CopyInALoop(World& world, const std::vector<const Entity*>& originals, float spacing) {
  Entity& parent = world.CreateEntity("Plain");
  long long made = 0;
  for (const Entity* original : originals) {
    Entity& copy = world.Instantiate(*original);
    copy.GetTransform().SetPosition(Vector3(static_cast<float>(made) * spacing, 0, 0));
    copy.SetParent(&parent, true);
    ++made;
  }
  world.DestroyImmediate(parent);
  return made;
}

void BM_Road2000Tiles(benchmark::State& state) {
  World world;
  Entity& cap = TileTemplate(world, "Cap");
  Entity& straight = TileTemplate(world, "Straight");
  Entity& corner = TileTemplate(world, "Corner");
  const std::vector<Vector3> walk = WindingWalk(kRoadTiles);
  // The plain loop copies the very pieces the road uses, in road order.
  std::vector<const Entity*> pieces;
  for (int i = 0; i < kRoadTiles; ++i) {
    pieces.push_back(i == 0 || i == kRoadTiles - 1 ? &cap
                     : (i % 7 == 6 || i % 7 == 0)  ? &corner
                                                   : &straight);
  }
  Timing gen, loop;
  for (auto _ : state) {
    gen.Run([&] {
      auto& road = world.CreateEntity("Road").AddComponent<RoadDungeonGenarator>();
      road._MaxTiles = FloatReference(kRoadTiles);
      road._SizeMuliply = FloatReference(1);
      road._CapTile = EntityReference(Handle<Entity>(cap));
      road._HorizanthalTile = EntityReference(Handle<Entity>(straight));
      road._ConnerTile = EntityReference(Handle<Entity>(corner));
      road._date = walk;
      road.PlaceTiles();
      const long long made = static_cast<long long>(road.GetEntity().ChildCount());
      world.DestroyImmediate(road.GetEntity());
      return made;
    });
    loop.Run([&] { return CopyInALoop(world, pieces, 2); });
  }
  Report(state, gen, loop);
}
BENCHMARK(BM_Road2000Tiles)->Iterations(10)->Unit(benchmark::kMillisecond);

// The self-avoiding walk alone, asked for 2,000 points: it stops where it boxes itself in.
void BM_RoadWalk(benchmark::State& state) {
  Random random(7);
  long long points = 0;
  const long long before = g_allocations.load();
  for (auto _ : state) {
    auto walk = RoadWalk::Lay(random, [] { return static_cast<float>(kRoadTiles); });
    points += static_cast<long long>(walk.size());
    benchmark::DoNotOptimize(walk.data());
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["points"] = benchmark::Counter(static_cast<double>(points) / n);
  state.counters["allocs_per_walk"] =
      benchmark::Counter(static_cast<double>(g_allocations.load() - before) / n);
}
BENCHMARK(BM_RoadWalk)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// Rooms 14 cells wide on a 16-cell pitch joined by corridors 4 wide: floors, walls, both corners.
std::shared_ptr<Texture> Drawing() {
  auto texture = std::make_shared<Texture>(kDrawingSide, kDrawingSide, Color(0, 0, 0, 0));
  for (int u = 0; u < kDrawingSide; ++u) {
    for (int v = 0; v < kDrawingSide; ++v) {
      const int a = u % 16, b = v % 16;
      const bool room = a >= 1 && a <= 14 && b >= 1 && b <= 14;
      const bool corridor = (a >= 6 && a <= 9) || (b >= 6 && b <= 9);
      if (room || corridor) texture->SetPixel(u, v, Color(1, 1, 1, 1));
    }
  }
  return texture;
}

void BM_Drawing256(benchmark::State& state) {
  World world;
  std::vector<Handle<Entity>> floor{Handle<Entity>(TileTemplate(world, "Floor", false))};
  std::vector<Handle<Entity>> wall{Handle<Entity>(TileTemplate(world, "Wall", false))};
  std::vector<Handle<Entity>> outer{Handle<Entity>(TileTemplate(world, "Outer", false))};
  std::vector<Handle<Entity>> inner{Handle<Entity>(TileTemplate(world, "Inner", false))};
  auto& gen = world.CreateEntity("Keep").AddComponent<DungeonGenerator3D>();
  gen._Map = Drawing();
  gen._Midle = floor;
  gen._Walls = wall;
  gen._Conners = outer;
  gen._InvertConners = inner;
  gen._Scale = FloatReference(2);
  std::vector<const Entity*> pieces;
  for (int u = 0; u < kDrawingSide; ++u) {
    for (int v = 0; v < kDrawingSide; ++v) {
      if (gen._Map->GetPixel(u, v).a > 0.5f) pieces.push_back(&*floor[0]);
    }
  }
  Timing built, loop;
  for (auto _ : state) {
    built.Run([&] {
      gen.Generate();
      return static_cast<long long>(gen.GetEntity().FindChild("Bricks")->ChildCount());
    });
    loop.Run([&] { return CopyInALoop(world, pieces, 2); });
  }
  Report(state, built, loop);
}
BENCHMARK(BM_Drawing256)->Iterations(2)->Unit(benchmark::kMillisecond);

// The same 2,000 copies handed out by the object pool: the first round makes them, later rounds
// reuse the switched-off ones.
void BM_PoolCopies2000(benchmark::State& state) {
  World world;
  Entity& tile = TileTemplate(world, "Tile");
  auto& pool = world.CreateEntity("Pool").AddComponent<PoolManager>();
  std::vector<const Entity*> pieces(kRoadTiles, &tile);
  Timing pooled, loop;
  for (auto _ : state) {
    pooled.Run([&] {
      std::vector<Entity*> out;
      out.reserve(kRoadTiles);
      for (int i = 0; i < kRoadTiles; ++i) {
        out.push_back(&pool.NewPoolObject(tile, Vector3(static_cast<float>(i) * 2, 0, 0)));
      }
      for (Entity* copy : out) copy->SetActive(false);
      return static_cast<long long>(out.size());
    });
    loop.Run([&] { return CopyInALoop(world, pieces, 2); });
  }
  Report(state, pooled, loop);
}
BENCHMARK(BM_PoolCopies2000)->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
