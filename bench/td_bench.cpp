// The tower-defense field at scale: 2,000 enemies walking random routes through a waypoint graph
// while 200 archer towers, each with a trigger range, aim at them and shoot pooled arrows. One run
// reports the frame time split into the gameplay components (hooks, travels, targeting, guns and
// arrows), the 2D physics step (triggers of the ranges, the enemies and the arrows) and the rest
// (the animation update and the other services), with the heap allocations per frame beside them.
//
// Physics and the rest are timed in place by services that bracket the physics world's step and the
// animators' update. Enemies that fell or reached the end are sent back to the entry between
// frames, outside the timing, so 2,000 keep walking. Fixed iteration counts keep the run short.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>
#include <vector>

#include "velmora/combat/guns/gun.h"
#include "velmora/combat/projectiles/bullet_2d.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/enemies/towerdefense/tower_defense_enemy2d.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_archer_tower.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/animation/animators.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/storage/storage.h"
#include "velmora/movement/path/path2d.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/samples/td/tower_defense_range2d.h"

namespace {
std::atomic<long long> gTdAllocations{0};
}  // namespace

// Counting every heap allocation; GCC cannot see that these replacements pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  gTdAllocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

using namespace Velmora;
using Clock = std::chrono::steady_clock;

constexpr float kDelta = 1.f / 60.f;
constexpr int kColumns = 8;  // waypoint columns across the field
constexpr int kRows = 5;     // waypoints per column
constexpr float kWidth = 72;
constexpr float kHeight = 40;
constexpr int kReleaseFrames = 480;  // the walkers set off one after another over 8 s
// Enemies, arrows and ranges each on a layer of their own; only arrows and ranges meet enemies.
constexpr int kEnemyLayer = 8;
constexpr int kArrowLayer = 9;
constexpr int kRangeLayer = 10;

struct Span {
  Clock::time_point start;
  double seconds = 0;
};

template <int kPriority, bool kOpens>
class TdBracket : public WorldService {
 public:
  explicit TdBracket(World& world) : WorldService(world) {}
  int Priority() const override { return kPriority; }
  void Simulate(float) override {
    if (span && simulate) Mark();
  }
  void AnimationUpdate(float) override {
    if (span && !simulate) Mark();
  }
  Span* span = nullptr;
  bool simulate = true;

 private:
  void Mark() {
    if constexpr (kOpens) {
      span->start = Clock::now();
    } else {
      span->seconds += std::chrono::duration<double>(Clock::now() - span->start).count();
    }
  }
};

std::shared_ptr<AnimatorController> TdController() {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  for (const char* name : {"Run", "Attack", "Idle"}) {
    AnimatorState s;
    s._Name = s._Clip = name;
    s._Loop = true;
    layer._States.push_back(s);
  }
  controller->_Layers.push_back(layer);
  return controller;
}

struct Field {
  World world;
  Entity* road = nullptr;
  Vector3 entry{0, 0, 0};
  std::vector<TowerDefenseEnemy2D*> enemies;
  std::vector<TowerDefensePlayer2DArcherTower*> towers;

  Field(int enemyCount, int towerCount) {
    auto& physics = world.GetService<Physics2DWorld>();
    physics.SetLayerCollision(kEnemyLayer, kEnemyLayer, false);
    physics.SetLayerCollision(kArrowLayer, kArrowLayer, false);
    physics.SetLayerCollision(kRangeLayer, kRangeLayer, false);
    physics.SetLayerCollision(kArrowLayer, kRangeLayer, false);
    world.CreateEntity("GameManager").AddComponent<GameManager>();
    world.CreateEntity("PoolManager").AddComponent<PoolManager>();
    road = &world.CreateEntity("Road");
    auto& path = road->AddComponent<Path2D>();
    // An entry, then columns of waypoints each linked to every waypoint of the next column, and
    // the exits in the last column.
    std::vector<std::vector<Entity*>> columns;
    Entity& start = world.CreateEntity("Entry", road);
    entry = {-kWidth / 2, 0, 0};
    start.GetTransform().SetPosition(entry);
    for (int c = 0; c < kColumns; ++c) {
      columns.emplace_back();
      for (int r = 0; r < kRows; ++r) {
        Entity& w = world.CreateEntity("Waypoint", road);
        w.GetTransform().SetPosition({-kWidth / 2 + (c + 1) * kWidth / (kColumns + 1),
                                      -kHeight / 2 + (r + 0.5f) * kHeight / kRows, 0});
        columns.back().push_back(&w);
      }
    }
    auto links = [](const std::vector<Entity*>& next) {
      std::vector<Handle<Entity>> out;
      for (Entity* e : next) out.emplace_back(*e);
      return out;
    };
    Path2D::Waypoint first;
    first._StartPoint = Handle<Entity>(start);
    first._EndPoints = links(columns[0]);
    path._Waypoints.push_back(first);
    for (int c = 0; c < kColumns; ++c) {
      for (Entity* w : columns[c]) {
        Path2D::Waypoint p;
        p._StartPoint = Handle<Entity>(*w);
        if (c + 1 < kColumns) p._EndPoints = links(columns[c + 1]);
        path._Waypoints.push_back(p);
      }
    }

    Entity& arrow = world.CreateEntity("Arrow");
    arrow.SetActive(false);
    arrow.SetLayer(kArrowLayer);
    auto& arrowBody = arrow.AddComponent<Rigidbody2D>();
    arrowBody._GravityScale = 0;
    arrowBody._FreezeRotation = true;
    arrow.AddComponent<CircleCollider2D>()._IsTrigger = true;
    auto& bullet = arrow.AddComponent<Bullet2D>();
    bullet._BulletObject.Constance = Handle<Entity>(arrow);
    bullet._DamageValue.SetValue(10);
    bullet._maxDestroyTime.SetValue(1.5f);
    bullet._Speed.SetValue(12);

    auto controller = TdController();
    for (int i = 0; i < enemyCount; ++i) {
      Entity& e = world.CreateEntity("Enemy");
      e.SetActive(false);  // released during the warm-up
      e.SetLayer(kEnemyLayer);
      e.GetTransform().SetPosition(entry);
      auto& body = e.AddComponent<Rigidbody2D>();
      body._GravityScale = 0;
      body._FreezeRotation = true;
      auto& volume = e.AddComponent<CircleCollider2D>();
      volume._IsTrigger = true;
      volume._Radius = 0.3f;
      e.AddComponent<Animator>()._Controller = controller;
      auto& enemy = e.AddComponent<TowerDefenseEnemy2D>();
      enemy.MaxHealth.SetValue(60);
      enemy.Health.SetValue(60);
      enemy._Speed.SetValue(4 + (i % 7) * 0.3f);
      enemy._PathObject.Constance = Handle<Entity>(*road);
      enemies.push_back(&enemy);
    }
    // Round the waypoints, where the routes pass.
    std::vector<Vector3> posts;
    for (const auto& column : columns) {
      for (Entity* w : column) posts.push_back(w->GetTransform().Position());
    }
    for (int i = 0; i < towerCount; ++i) {
      Entity& t = world.CreateEntity("Tower");
      const Vector3 post = posts[i % posts.size()];
      const float a = 1.2566f * static_cast<float>(i / posts.size()) + 0.3f;
      t.GetTransform().SetPosition({post.x + 2.5f * std::cos(a), post.y + 2.5f * std::sin(a), 0});
      Entity& hatch = world.CreateEntity("Hatch", &t);
      auto& gun = t.AddComponent<Gun>();
      gun.Auto = true;
      gun.ShootOutsideTheCamera = true;
      gun._FireRate.SetValue(0.5f);
      gun._BulletTemplate.Constance = Handle<Entity>(arrow);
      gun._firePoint = Handle<Entity>(hatch);
      auto& tower = t.AddComponent<TowerDefensePlayer2DArcherTower>();
      tower._GunHatch = Handle<Entity>(hatch);
      Entity& range = world.CreateEntity("Range", &t);
      range.SetLayer(kRangeLayer);
      range.AddComponent<CircleCollider2D>()._IsTrigger = true;
      range.GetComponent<CircleCollider2D>()->_Radius = 4;
      range.AddComponent<TowerDefenseRange2D>();
      towers.push_back(&tower);
    }
  }

  // The fallen and the arrived among the first `released` walk again from the entry.
  void Recycle(size_t released) {
    for (size_t i = 0; i < released && i < enemies.size(); ++i) {
      TowerDefenseEnemy2D* enemy = enemies[i];
      Entity& e = enemy->GetEntity();
      const bool arrived = !enemy->_Path.empty() && !enemy->_Travel.Running() &&
                           enemy->_State == TowerDefenseEnemy2D::States::Walk;
      if (e.ActiveSelf() && !arrived) continue;
      e.SetActive(false);
      e.GetTransform().SetPosition(entry);
      e.SetActive(true);
    }
  }
};

void BM_TowerDefenseField(benchmark::State& state) {
  const std::string folder = (std::filesystem::temp_directory_path() / "velmora-td-bench").string();
  std::filesystem::create_directories(folder);
  Storage::SetFolder(folder);

  Field field(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  World& world = field.world;
  Span physics, rest;
  auto& physicsOpen = world.GetService<TdBracket<-1000, true>>();
  auto& physicsClose = world.GetService<TdBracket<1000, false>>();
  auto& restOpen = world.GetService<TdBracket<-1001, true>>();
  auto& restClose = world.GetService<TdBracket<1001, false>>();
  world.GetService<Physics2DWorld>();
  world.GetService<Animators>();
  const size_t count = field.enemies.size();
  for (int i = 1; i <= kReleaseFrames; ++i) {  // spread the walkers along their routes
    world.Step(kDelta);
    field.Recycle(count * i / kReleaseFrames);
  }
  physicsOpen.span = physicsClose.span = &physics;
  restOpen.span = restClose.span = &rest;
  restOpen.simulate = restClose.simulate = false;

  double frameSeconds = 0;
  long long allocations = 0, aiming = 0, walking = 0, arrows = 0;
  for (auto _ : state) {
    const long long before = gTdAllocations.load();
    const auto t0 = Clock::now();
    world.Step(kDelta);
    const auto t1 = Clock::now();
    allocations += gTdAllocations.load() - before;
    frameSeconds += std::chrono::duration<double>(t1 - t0).count();
    for (const auto* tower : field.towers) aiming += tower->_gun->Enabled();
    for (const auto* enemy : field.enemies) walking += enemy->GetEntity().ActiveSelf();
    for (Bullet2D* b : world.FindAll<Bullet2D>()) arrows += b->GetEntity().ActiveSelf();
    field.Recycle(count);
  }
  const double frames = static_cast<double>(state.iterations());
  const double gameplay = frameSeconds - physics.seconds - rest.seconds;
  auto ms = [&](double seconds) { return benchmark::Counter(1000 * seconds / frames); };
  state.counters["frame_ms"] = ms(frameSeconds);
  state.counters["gameplay_ms"] = ms(gameplay);
  state.counters["physics_ms"] = ms(physics.seconds);
  state.counters["rest_ms"] = ms(rest.seconds);
  state.counters["allocations_per_frame"] = benchmark::Counter(allocations / frames);
  state.counters["towers_aiming"] = benchmark::Counter(aiming / frames);
  state.counters["enemies_walking"] = benchmark::Counter(walking / frames);
  state.counters["arrows_in_flight"] = benchmark::Counter(arrows / frames);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_TowerDefenseField)
    ->Args({2000, 200})
    ->Args({200, 20})
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
