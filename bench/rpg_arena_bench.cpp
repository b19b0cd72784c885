// The top-down arena with 1,000 enemies chasing a running hero over the navigation mesh. One run
// reports the frame time split into the gameplay components (hooks, state machines, hero searches),
// the 3D physics step, the navigation path searches and the animation update, so the cost of the
// gameplay layer stands beside the libraries' own.
//
// Physics and animation are timed in place, by services that bracket the physics world's step and
// the animators' update. Path searches run inside the enemies' physics-step hooks, so the same
// searches (each re-planning enemy from where it stands to the hero) are timed on their own just
// before the frame that makes them, and taken out of the gameplay share.
//
// The stretch timed is fixed: the same 150 frames of warm-up, then the same 300 frames of chase, so
// two runs measure the same play. Heap allocations made by those frames are counted beside the
// times (allocation_counter replaces malloc in this executable).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "support/allocation_counter.h"
#include "support/arena_scene.h"
#include "velmora/host/animation/animators.h"
#include "velmora/host/navigation/navigation_mesh.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/storage/storage.h"

namespace {

using namespace Velmora;
using VelmoraBench::AllocationCounter;
using VelmoraBench::Arena;
using Clock = std::chrono::steady_clock;

constexpr float kDelta = 0.02f;  // one physics step per frame
constexpr int kWarmUpFrames = 150;
constexpr int kTimedFrames = 300;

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
  for (int i = 0; i < kWarmUpFrames; ++i) {  // notice the hero, start chasing, plan the first paths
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
  long long allocations = 0;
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
    AllocationCounter::Start();
    world.Step(kDelta);
    allocations += AllocationCounter::Stop();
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
  state.counters["allocs_per_frame"] = benchmark::Counter(allocations / frames);
  std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ArenaChase)
    ->Arg(1000)
    ->Iterations(kTimedFrames)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
