// The cost of the world's hook dispatch against calling the same virtual function on the same
// objects in a plain loop. Reported per hook call, with their ratio (goal: at most 1.2). This file
// is built without speculative devirtualisation, so the plain loop makes a real virtual call, as
// the world does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "velmora/host/scene/world.h"

// Not in an anonymous namespace: the compiler must not prove the class final and inline the call.
namespace VelmoraBench {

using namespace Velmora;

class Spinner : public Component {
  VELMORA_OBJECT(Spinner, Component)

 public:
  float angle = 0;
  void CallFrame() { OnFrame(); }

 protected:
  void OnFrame() override { angle += 0.5f; }
};

}  // namespace VelmoraBench

namespace {

using namespace Velmora;
using VelmoraBench::Spinner;

void BM_FrameHookDispatch(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  World world;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < count; ++i) {
    spinners.push_back(&world.CreateEntity("Spinner").AddComponent<Spinner>());
  }
  world.Step(1.f / 60.f);  // first-frame pass, so every spinner is in the frame list

  // Blocks of frames, world and plain loop in turn: interleaving single frames would let one loop
  // warm the cache for the other.
  using Clock = std::chrono::steady_clock;
  constexpr int kBlock = 32;
  double worldSeconds = 0, plainSeconds = 0;
  for (auto _ : state) {
    const auto a = Clock::now();
    for (int i = 0; i < kBlock; ++i) world.Step(1.f / 60.f);
    const auto b = Clock::now();
    for (int i = 0; i < kBlock; ++i) {
      for (Spinner* s : spinners) s->CallFrame();
      benchmark::ClobberMemory();
    }
    const auto c = Clock::now();
    worldSeconds += std::chrono::duration<double>(b - a).count();
    plainSeconds += std::chrono::duration<double>(c - b).count();
    benchmark::DoNotOptimize(spinners.front()->angle);
  }
  const double calls = static_cast<double>(state.iterations()) * kBlock * count;
  state.counters["world_ns_per_hook"] = worldSeconds / calls * 1e9;
  state.counters["plain_ns_per_hook"] = plainSeconds / calls * 1e9;
  state.counters["ratio"] = worldSeconds / plainSeconds;
}

BENCHMARK(BM_FrameHookDispatch)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
