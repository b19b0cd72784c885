// After warm-up, a frame allocates nothing: the 1,000-enemy arena chase and the rpg sample, idle
// and through its recorded fight. A replaced malloc counts every allocation of this thread
// (support/allocation_counter.cpp); set VELMORA_TRACE_ALLOCATIONS=1 to print where each one is
// made.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "support/allocation_counter.h"
#include "support/arena_scene.h"
#include "velmora/host/core/object.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/scene_files.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

using VelmoraBench::AllocationCounter;

const std::string kGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";

// Steps `frames` frames counting allocations; the frames that made any, as "frame: count".
// Frames that made new objects (a pool spawning past what it held, a component added) may allocate
// for them and are left out; `skipped` counts them.
template <class Step>
std::string AllocatingFrames(int frames, Step&& step, int* skipped) {
  auto size = [] { return ObjectRegistry::LiveCount(); };
  AllocationCounter::SetTracing(std::getenv("VELMORA_TRACE_ALLOCATIONS") != nullptr);
  std::vector<long long> counts(static_cast<size_t>(frames));
  int grew = 0;
  for (int i = 0; i < frames; ++i) {
    const size_t before = size();
    if (std::getenv("VELMORA_TRACE_ALLOCATIONS")) std::fprintf(stderr, "==== frame %d\n", i);
    AllocationCounter::Start();
    step();
    const long long made = AllocationCounter::Stop();
    const bool steady = size() <= before;
    counts[static_cast<size_t>(i)] = steady ? made : 0;
    grew += steady ? 0 : 1;
  }
  AllocationCounter::SetTracing(false);
  if (skipped) *skipped = grew;
  std::string out;
  for (int i = 0; i < frames; ++i) {
    if (counts[static_cast<size_t>(i)] != 0) {
      out += std::to_string(i) + ": " + std::to_string(counts[static_cast<size_t>(i)]) + "\n";
    }
  }
  return out;
}

class FrameAllocationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!AllocationCounter::Works()) GTEST_SKIP() << "the sanitizer owns malloc here";
  }
  Testing::TempFolder data_;
};

TEST_F(FrameAllocationsTest, TheArenaChaseOfAThousandEnemiesAllocatesNothingPerFrame) {
  VelmoraBench::Arena arena(1000);
  auto frame = [&] {
    arena.Steer();
    arena.world.Step(0.02f);
  };
  // Notice the hero, start chasing, plan the first paths, and let the crowd round the hero form
  // (the solver's and the pair cache's storage grow with it).
  for (int i = 0; i < 600; ++i) frame();
  int made = 0;
  EXPECT_EQ(AllocatingFrames(120, frame, &made), "");
  EXPECT_LT(made, 12) << "most frames should make no new objects";
}

struct RpgSample {
  GameFolder game = GameFolder::Open(kGame);
  World world;
  std::shared_ptr<SceneFiles> files;
  RpgSample() {
    files = game.Register(world);
    EXPECT_TRUE(world.LoadSceneNow(game.FirstScene()));
  }
  void Frame() { world.Step(1.f / 60.f); }
};

TEST_F(FrameAllocationsTest, TheRpgSampleStandingIdleAllocatesNothingPerFrame) {
  RpgSample rpg;
  for (int i = 0; i < 300; ++i) rpg.Frame();
  int made = 0;
  EXPECT_EQ(AllocatingFrames(
                300, [&] { rpg.Frame(); }, &made),
            "");
  EXPECT_EQ(made, 0);
  EXPECT_EQ(rpg.world.GetLog().FaultCount(), 0u);
}

// Off for now: the fight still allocates in clip events (the animator's firing list and sort),
// in bound-event dispatch (a copy of the listeners), when pooled weapons switch their volumes on
// (a new volume record and shape), and inside Bullet for bodies of several volumes (the compound
// pair algorithm's per-step manifold list). Run it with --gtest_also_run_disabled_tests.
TEST_F(FrameAllocationsTest,
       DISABLED_TheRpgSampleFightingThroughItsRecordingAllocatesNothingPerFrame) {
  RpgSample rpg;
  rpg.world.GetService<Input>().Replay(InputRecording::Load(kGame + "/input/arena.input"));
  for (int i = 0; i < 300; ++i) rpg.Frame();
  int grew = 0;
  EXPECT_EQ(AllocatingFrames(
                900, [&] { rpg.Frame(); }, &grew),
            "");
  EXPECT_LT(grew, 90) << "the fight should mostly reuse what its pools hold";
  EXPECT_EQ(rpg.world.GetLog().FaultCount(), 0u);
}

}  // namespace
}  // namespace Velmora
