// The cost of the world's hook dispatch against calling the same virtual function on the same
// objects in a plain loop. Reported per hook call, with their ratio (goal: at most 1.2), and the
// heap allocations per frame. Two cases: every component of one class, and four classes mixed in
// turn (so the call target changes from one component to the next, as in a real scene). Fixed
// iteration counts, so every run times the same frames. This file is built without speculative
// devirtualisation, so the plain loop makes a real virtual call, as the world does.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "support/allocation_counter.h"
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

// Four classes with different frame hooks, for the mixed case.
#define VELMORA_BENCH_SPINNER(Name, step)        \
  class Name : public Spinner {                  \
    VELMORA_OBJECT(Name, Spinner)                \
                                                 \
   protected:                                    \
    void OnFrame() override { angle += (step); } \
  };
VELMORA_BENCH_SPINNER(SpinnerA, 0.25f)
VELMORA_BENCH_SPINNER(SpinnerB, 0.5f)
VELMORA_BENCH_SPINNER(SpinnerC, 0.75f)
VELMORA_BENCH_SPINNER(SpinnerD, 1.f)
#undef VELMORA_BENCH_SPINNER

}  // namespace VelmoraBench

namespace {

using namespace Velmora;
using VelmoraBench::Spinner;

using VelmoraBench::AllocationCounter;

Spinner& AddSpinner(Entity& e, int kind) {
  switch (kind) {
    case 1:
      return e.AddComponent<VelmoraBench::SpinnerA>();
    case 2:
      return e.AddComponent<VelmoraBench::SpinnerB>();
    case 3:
      return e.AddComponent<VelmoraBench::SpinnerC>();
    case 4:
      return e.AddComponent<VelmoraBench::SpinnerD>();
    default:
      return e.AddComponent<Spinner>();
  }
}

// range(0): components; range(1): 0 for one class, 4 for four classes in turn.
void BM_FrameHookDispatch(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const int kinds = static_cast<int>(state.range(1));
  World world;
  std::vector<Spinner*> spinners;
  for (int i = 0; i < count; ++i) {
    Entity& e = world.CreateEntity("Spinner");
    spinners.push_back(&AddSpinner(e, kinds == 0 ? 0 : 1 + i % kinds));
  }
  world.Step(1.f / 60.f);  // first-frame pass, so every spinner is in the frame list

  // Blocks of frames, world and plain loop in turn: interleaving single frames would let one loop
  // warm the cache for the other.
  using Clock = std::chrono::steady_clock;
  constexpr int kBlock = 32;
  double worldSeconds = 0, plainSeconds = 0;
  long long allocations = 0;
  for (auto _ : state) {
    AllocationCounter::Start();
    const auto a = Clock::now();
    for (int i = 0; i < kBlock; ++i) world.Step(1.f / 60.f);
    const auto b = Clock::now();
    allocations += AllocationCounter::Stop();
    for (int i = 0; i < kBlock; ++i) {
      for (Spinner* s : spinners) s->CallFrame();
      benchmark::ClobberMemory();
    }
    const auto c = Clock::now();
    worldSeconds += std::chrono::duration<double>(b - a).count();
    plainSeconds += std::chrono::duration<double>(c - b).count();
    benchmark::DoNotOptimize(spinners.front()->angle);
  }
  const double frames = static_cast<double>(state.iterations()) * kBlock;
  const double calls = frames * count;
  state.counters["world_ns_per_hook"] = worldSeconds / calls * 1e9;
  state.counters["plain_ns_per_hook"] = plainSeconds / calls * 1e9;
  state.counters["ratio"] = worldSeconds / plainSeconds;
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
}

BENCHMARK(BM_FrameHookDispatch)
    ->ArgNames({"components", "classes"})
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 4})
    ->Args({100000, 4})
    ->Iterations(40)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
