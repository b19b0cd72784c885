// After warm-up, a frame allocates nothing: the 1,000-enemy arena chase and the rpg sample's arena
// scene, idle and through its recorded fight. A replaced malloc counts every allocation of this
// thread (support/allocation_counter.cpp); set VELMORA_TRACE_ALLOCATIONS=1 to print where each one
// is made.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "support/allocation_counter.h"
#include "support/arena_scene.h"
#include "velmora/host/core/log.h"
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
// for them and are left out; `skipped` counts them. With a `log`, each line it keeps costs its
// text, one allocation, which is allowed (the log holds every line it is given): anything more in
// that frame still counts.
template <class Step>
std::string AllocatingFrames(int frames, Step&& step, int* skipped, const Log* log = nullptr) {
  auto made = [] { return ObjectRegistry::MadeCount(); };
  auto lines = [log] { return log ? static_cast<long long>(log->Entries().size()) : 0; };
  const bool trace = std::getenv("VELMORA_TRACE_ALLOCATIONS") != nullptr;
  AllocationCounter::SetTracing(trace);
  std::vector<long long> counts(static_cast<size_t>(frames));
  int grew = 0;
  for (int i = 0; i < frames; ++i) {
    const size_t madeBefore = made();
    const long long linesBefore = lines();
    if (trace) std::fprintf(stderr, "==== frame %d\n", i);
    AllocationCounter::Start();
    step();
    const long long allocations = AllocationCounter::Stop() - (lines() - linesBefore);
    const bool steady = made() == madeBefore;
    counts[static_cast<size_t>(i)] = steady ? allocations : 0;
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

// The rpg sample played from its arena scene (the game's other scenes come from its game.json).
struct RpgSample {
  GameFolder game = GameFolder::Open(kGame + "/scenes/arena.json");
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
                300, [&] { rpg.Frame(); }, &made, &rpg.world.GetLog()),
            "");
  EXPECT_EQ(made, 0);
  EXPECT_EQ(rpg.world.GetLog().FaultCount(), 0u);
}

// The warm-up runs past the first autosave (ten seconds in): that one adds the managers' sections
// to the player record and sizes the save's buffers; the autosaves at 20 and 30 seconds fall in
// the frames checked, and reuse them.
TEST_F(FrameAllocationsTest, TheRpgSampleFightingThroughItsRecordingAllocatesNothingPerFrame) {
  RpgSample rpg;
  rpg.world.GetService<Input>().Replay(InputRecording::Load(kGame + "/input/arena.input"));
  for (int i = 0; i < 660; ++i) rpg.Frame();
  const size_t linesBefore = rpg.world.GetLog().Entries().size();
  int grew = 0;
  EXPECT_EQ(AllocatingFrames(
                1500, [&] { rpg.Frame(); }, &grew, &rpg.world.GetLog()),
            "");
  EXPECT_LT(grew, 150) << "the fight should mostly reuse what its pools hold";
  EXPECT_EQ(rpg.world.GetLog().CountContaining("Save complete "), 3u) << "the autosaves ran";
  EXPECT_GT(rpg.world.GetLog().Entries().size(), linesBefore);
  EXPECT_EQ(rpg.world.GetLog().FaultCount(), 0u);
}

}  // namespace
}  // namespace Velmora
