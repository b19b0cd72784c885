// The top-down arena with 1,000 enemies chasing a running hero over the navigation mesh. One run
// reports the frame time split into the gameplay components (hooks, state machines, hero searches),
// the 3D physics step, the navigation path searches and the animation update, so the cost of the
// gameplay layer stands beside the libraries' own.
//
// Physics and animation are timed in place, by services that bracket the physics world's step and
// the animators' update. Path searches run inside the enemies' physics-step hooks, so the same
// searches (each re-planning enemy from where it stands to the hero) are timed on their own just
// before the frame that makes them, and taken out of the gameplay share.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "velmora/enemies/topdown/top_down_rpg_simple_follow_enemy.h"
#include "velmora/heroes/topdown/top_down_rpg_player.h"
#include "velmora/host/animation/animator.h"
#include "velmora/host/animation/animators.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/storage/storage.h"
#include "velmora/progression/game/game_manager.h"

namespace {

using namespace Velmora;
using Clock = std::chrono::steady_clock;

constexpr float kDelta = 0.02f;  // one physics step per frame

// Opens and closes a timed span around the services between two priorities.
struct Span {
  Clock::time_point start;
  double seconds = 0;
};

template <int kPriority, bool kOpens>
class Bracket : public WorldService {
 public:
  explicit Bracket(World& world) : WorldService(world) {}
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

std::shared_ptr<AnimatorController> EnemyController() {
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  for (const char* name : {"Idle", "Run", "Attack", "Hit", "Die"}) {
    AnimatorState s;
    s._Name = s._Clip = name;
    s._Loop = true;
    layer._States.push_back(s);
  }
  controller->_Layers.push_back(layer);
  return controller;
}

struct Arena {
  World world;
  TopDownRPGPlayer* hero = nullptr;
  std::vector<TopDownRPGSimpleFollowEnemy*> enemies;

  explicit Arena(int count) {
    Entity& floor = world.CreateEntity("Floor");
    floor.SetTag("Ground");
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider3D>()._Size = {160, 1, 160};
    floor.AddComponent<NavMeshSurface>()._Size = {160, 1, 160};
    for (int i = 0; i < 8; ++i) {  // pillars to path around
      Entity& pillar = world.CreateEntity("Pillar");
      const float a = i * 0.785398f;
      pillar.GetTransform().SetPosition({30 * std::cos(a), 1, 30 * std::sin(a)});
      pillar.AddComponent<BoxCollider3D>()._Size = {4, 2, 4};
      pillar.AddComponent<NavMeshObstacle>()._Size = {4, 2, 4};
    }
    world.CreateEntity("GameManager").AddComponent<GameManager>();

    auto controller = EnemyController();
    Entity& h = world.CreateEntity("Hero");
    h.AddComponent<Rigidbody3D>()._FreezeRotation = true;
    h.AddComponent<CapsuleCollider3D>();
    h.AddComponent<Animator>()._Controller = controller;
    hero = &h.AddComponent<TopDownRPGPlayer>();
    hero->_anim = Handle<Animator>(h.GetComponent<Animator>());
    hero->_MoveSpeed.SetValue(6);

    const int side = static_cast<int>(std::ceil(std::sqrt(count)));
    for (int i = 0; i < count; ++i) {
      Entity& e = world.CreateEntity("Enemy");
      e.GetTransform().SetPosition(
          {(i % side - side / 2) * 2.f + 1, 1, (i / side - side / 2) * 2.f + 1});
      auto& body = e.AddComponent<Rigidbody3D>();
      body._FreezeRotation = true;
      e.AddComponent<CapsuleCollider3D>();
      e.AddComponent<Animator>()._Controller = controller;
      auto& enemy = e.AddComponent<TopDownRPGSimpleFollowEnemy>();
      enemy._rb = Handle<Rigidbody3D>(body);
      enemy._anim = Handle<Animator>(e.GetComponent<Animator>());
      enemy._Speed.SetValue(4);
      enemy._FollowDistance.SetValue(1.5f);
      enemies.push_back(&enemy);
    }
    world.GetService<NavigationMesh>().Build();
  }

  // The hero runs round a wide circle, so the chase never ends.
  void Steer() {
    const float a = static_cast<float>(world.GetTime().TimeSinceStart()) * 0.3f;
    hero->_HorizotalInput.SetValue(std::cos(a));
    hero->_VerticalInput.SetValue(std::sin(a));
  }
};

void BM_ArenaChase(benchmark::State& state) {
  const std::string folder =
      (std::filesystem::temp_directory_path() / "velmora-rpg-arena-bench").string();
  std::filesystem::create_directories(folder);
  Storage::SetFolder(folder);

  Arena arena(static_cast<int>(state.range(0)));
  World& world = arena.world;
  Span physics, animation;
  auto& physicsOpen = world.GetService<Bracket<-1000, true>>();
  auto& physicsClose = world.GetService<Bracket<1000, false>>();
  auto& animationOpen = world.GetService<Bracket<-1001, true>>();
  auto& animationClose = world.GetService<Bracket<1001, false>>();
  world.GetService<Physics3DWorld>();
  world.GetService<Animators>();
  for (int i = 0; i < 150; ++i) {  // notice the hero, start chasing, plan the first paths
    arena.Steer();
    world.Step(kDelta);
  }
  physicsOpen.span = physicsClose.span = &physics;
  animationOpen.span = animationClose.span = &animation;
  animationOpen.simulate = animationClose.simulate = false;

  NavigationMesh& mesh = world.GetService<NavigationMesh>();
  std::vector<Vector3> corners;
  double frameSeconds = 0, navigationSeconds = 0;
  int64_t searches = 0, chasing = 0;
  for (auto _ : state) {
    arena.Steer();
    // The searches this frame's physics step will make, timed on their own.
    const Vector3 target = arena.hero->GetTransform().Position();
    const auto n0 = Clock::now();
    for (const auto* enemy : arena.enemies) {
      if (enemy->_machine.CurrentState == &enemy->_Follow && enemy->_t >= 1) {
        mesh.FindPath(enemy->GetTransform().Position(), target, corners);
        ++searches;
      }
    }
    const auto n1 = Clock::now();
    world.Step(kDelta);
    const auto n2 = Clock::now();
    navigationSeconds += std::chrono::duration<double>(n1 - n0).count();
    frameSeconds += std::chrono::duration<double>(n2 - n1).count();
    for (const auto* enemy : arena.enemies)
      chasing += enemy->_machine.EnteredState() == &enemy->_Follow;
  }
  const double frames = static_cast<double>(state.iterations());
  const double gameplay = frameSeconds - physics.seconds - animation.seconds - navigationSeconds;
  auto ms = [&](double seconds) { return benchmark::Counter(1000 * seconds / frames); };
  state.counters["frame_ms"] = ms(frameSeconds);
  state.counters["gameplay_ms"] = ms(gameplay);
  state.counters["physics_ms"] = ms(physics.seconds);
  state.counters["navigation_ms"] = ms(navigationSeconds);
  state.counters["animation_ms"] = ms(animation.seconds);
  state.counters["searches_per_frame"] = benchmark::Counter(searches / frames);
  state.counters["chasing"] = benchmark::Counter(chasing / frames);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ArenaChase)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
