// 2,000 pooled projectiles in flight (RPGPlayerBullet: each a pooled copy with a kinematic body and
// a trigger sphere) passing through rows of targets, which they damage through IDamageble at every
// entry, against a plain loop that moves the same number of points (the same entities, bodies and
// trigger volumes, without projectile components) through the same targets, so the physics world
// does the same overlap tests. Reported per frame: both times, their ratio, the hits each saw, and
// the heap allocations per frame of the projectile frames after a warm-up (the goal is none), split
// into frames of pure flight and frames with contacts (allocations per hit), and the same count for
// the plain loop, which shows what the physics world's own contact bookkeeping costs.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/projectiles/rpg_player_bullet.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/world.h"

namespace {
std::atomic<long long> gAllocations{0};
}  // namespace

// Counting every heap allocation; GCC cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace VelmoraBench {

using namespace Velmora;

// A row of targets: takes the projectiles' damage, or counts the points that enter it.
class TargetRow : public Component, public IDamageble {
  VELMORA_OBJECT(TargetRow, Component)

 public:
  long long hits = 0;
  bool countEntries = false;  // the plain loop's stand-in for the damage
  void Damage(float) override { ++hits; }

 protected:
  void OnTriggerEnter3D(Entity&) override {
    if (countEntries) ++hits;
  }
};

}  // namespace VelmoraBench

namespace {

using namespace Velmora;
using VelmoraBench::TargetRow;

constexpr int kLanesX = 50;
constexpr int kLanesY = 40;  // 2,000 projectiles
constexpr float kLaneSpacing = 1.5f;
constexpr int kRows = 24;
constexpr float kRowSpacing = 4;
constexpr float kSpeed = 12;  // units per second
constexpr float kFrame = 0.02f;
constexpr int kWarmUpFrames = 30;
constexpr int kTimedFrames = 150;  // 3 s: 36 units, so every point passes about 9 rows
constexpr int kSplitFrames = 50;

struct Field {
  World world;
  std::vector<TargetRow*> rows;
  explicit Field(bool countEntries) {
    world.GetService<Physics3DWorld>().SetGravity({0, 0, 0});
    world.GetTime().SetFixedDeltaTime(kFrame);
    const float width = kLanesX * kLaneSpacing, height = kLanesY * kLaneSpacing;
    for (int r = 0; r < kRows; ++r) {
      Entity& e = world.CreateEntity("Row");
      e.SetActive(false);
      e.GetTransform().SetPosition({width / 2, height / 2, 3 + r * kRowSpacing});
      e.AddComponent<Rigidbody3D>().SetKinematic(true);
      e.AddComponent<BoxCollider3D>()._Size = {width + 2, height + 2, 0.5f};
      TargetRow& row = e.AddComponent<TargetRow>();
      row.countEntries = countEntries;
      rows.push_back(&row);
      e.SetActive(true);
    }
  }
  long long Hits() const {
    long long n = 0;
    for (const TargetRow* row : rows) n += row->hits;
    return n;
  }
  static Vector3 Lane(int i) {
    return {(i % kLanesX) * kLaneSpacing, (i / kLanesX) * kLaneSpacing, 0};
  }
};

// A point: the body and trigger volume both scenes move.
void AddPointVolume(Entity& e) {
  e.AddComponent<Rigidbody3D>().SetKinematic(true);
  e.AddComponent<SphereCollider3D>()._Radius = 0.2f;
  e.GetComponent<SphereCollider3D>()->SetTrigger(true);
}

struct PooledScene : Field {
  PooledScene() : Field(false) {
    Entity& pooler = world.CreateEntity("PoolManager");
    PoolManager& pool = pooler.AddComponent<PoolManager>();
    Entity& shape = world.CreateEntityIn(world.TemplateStore(), "Spell");
    AddPointVolume(shape);
    shape.AddComponent<RPGPlayerBullet>();
    for (int i = 0; i < kLanesX * kLanesY; ++i) {
      Entity& copy = pool.NewPoolObject(shape, Lane(i));
      RPGPlayerBullet& bullet = *copy.GetComponent<RPGPlayerBullet>();
      bullet._DamageValue = 1;
      bullet._Speed = kSpeed;
      bullet._maxDestroyTime = 1e6f;
      bullet._DestroyOnHit = false;  // they pierce, so all stay in flight
    }
  }
  void Frame() { world.Step(kFrame); }
};

struct PlainScene : Field {
  std::vector<Transform*> points;
  PlainScene() : Field(true) {
    for (int i = 0; i < kLanesX * kLanesY; ++i) {
      Entity& e = world.CreateEntity("Point");
      e.SetActive(false);
      e.GetTransform().SetPosition(Lane(i));
      AddPointVolume(e);
      e.SetActive(true);
      points.push_back(&e.GetTransform());
    }
  }
  void Frame() {
    const Vector3 step{0, 0, kSpeed * kFrame};
    for (Transform* t : points) t->SetPosition(t->Position() + step);
    world.Step(kFrame);
  }
};

void BM_PooledProjectiles(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double pooledSeconds = 0, plainSeconds = 0;
  long long pooledHits = 0, plainHits = 0, allocations = 0, plainAllocations = 0;
  long long quietFrames = 0, quietAllocations = 0, contactHits = 0, contactAllocations = 0;
  auto timed = [](auto& scene) {
    const auto start = Clock::now();
    for (int i = 0; i < kTimedFrames; ++i) scene.Frame();
    return std::chrono::duration<double>(Clock::now() - start).count();
  };
  for (auto _ : state) {
    state.PauseTiming();
    auto pooled = std::make_unique<PooledScene>();
    auto plain = std::make_unique<PlainScene>();
    for (int i = 0; i < kWarmUpFrames; ++i) {
      pooled->Frame();
      plain->Frame();
    }
    const long long pooledBefore = pooled->Hits(), plainBefore = plain->Hits();
    state.ResumeTiming();
    const long long allocationsBefore = gAllocations.load();
    pooledSeconds += timed(*pooled);
    allocations += gAllocations.load() - allocationsBefore;
    const long long plainBefore2 = gAllocations.load();
    plainSeconds += timed(*plain);
    plainAllocations += gAllocations.load() - plainBefore2;
    state.PauseTiming();
    pooledHits += pooled->Hits() - pooledBefore;
    // Frame by frame, untimed: which allocations come with contacts and which with flight alone.
    for (int i = 0; i < kSplitFrames; ++i) {
      const long long hitsBefore = pooled->Hits(), before = gAllocations.load();
      pooled->Frame();
      const long long made = gAllocations.load() - before, hits = pooled->Hits() - hitsBefore;
      if (hits == 0) {
        ++quietFrames;
        quietAllocations += made;
      } else {
        contactHits += hits;
        contactAllocations += made;
      }
    }
    plainHits += plain->Hits() - plainBefore;
    pooled.reset();
    plain.reset();
    state.ResumeTiming();
  }
  const double frames = static_cast<double>(state.iterations()) * kTimedFrames;
  state.counters["pooled_ms_per_frame"] = pooledSeconds / frames * 1e3;
  state.counters["plain_ms_per_frame"] = plainSeconds / frames * 1e3;
  state.counters["ratio"] = pooledSeconds / plainSeconds;
  state.counters["pooled_hits_per_frame"] = static_cast<double>(pooledHits) / frames;
  state.counters["plain_hits_per_frame"] = static_cast<double>(plainHits) / frames;
  state.counters["allocations_per_frame"] = static_cast<double>(allocations) / frames;
  state.counters["plain_allocations_per_frame"] = static_cast<double>(plainAllocations) / frames;
  // In flight alone (frames in which no projectile touched anything) and per hit.
  state.counters["flight_allocations_per_frame"] =
      quietFrames ? static_cast<double>(quietAllocations) / static_cast<double>(quietFrames) : -1;
  state.counters["allocations_per_hit"] =
      contactHits ? static_cast<double>(contactAllocations) / static_cast<double>(contactHits) : -1;
}

BENCHMARK(BM_PooledProjectiles)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
