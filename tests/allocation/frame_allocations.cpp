// After warm-up, a frame allocates nothing: the 1,000-enemy arena chase and the rpg sample's arena
// scene, idle and through its recorded fight. A replaced malloc counts every allocation of this
// thread (support/allocation_counter.cpp); set VELMORA_TRACE_ALLOCATIONS=1 to print where each one
// is made.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

using VelmoraBench::AllocationCounter;

const std::string kGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";

// The 3D bodies and volumes switched on: the physics keeps a record for each and makes new ones
// only when more are on at once than ever before (a pool growing).
size_t PhysicsInPlay(const World& world) {
  size_t on = 0;
  world.ForEachEntity(
      [&](Entity& e) {
        for (size_t i = 0; i < e.ComponentCount(); ++i) {
          Component& c = e.ComponentAt(i);
          if ((dynamic_cast<Rigidbody3D*>(&c) || dynamic_cast<Collider3D*>(&c)) &&
              c.IsActiveAndEnabled()) {
            ++on;
          }
        }
      },
      false);
  return on;
}

// The entities and components the world holds, switched on or off: pooled ones are switched off
// and kept (free timers in the idle store), so this grows only where a pool spawns past what it
// held or an entity gains a component it keeps (a chaser's first travel helper), and the world's
// lists grow with it.
size_t HeldInWorld(const World& world) {
  size_t held = 0;
  const auto count = [&](Entity& e) { held += 1 + e.ComponentCount(); };
  world.ForEachEntity(count, true);
  world.IdleStore().ForEachEntity(count);
  return held;
}

// The labels of the world and the room each one's text has.
std::vector<std::pair<Handle<Text>, size_t>> TextRooms(const World& world) {
  std::vector<std::pair<Handle<Text>, size_t>> rooms;
  world.ForEachEntity(
      [&](Entity& e) {
        for (size_t i = 0; i < e.ComponentCount(); ++i) {
          if (auto* text = dynamic_cast<Text*>(&e.ComponentAt(i))) {
            rooms.emplace_back(Handle<Text>(*text), text->text.capacity());
          }
        }
      },
      true);
  return rooms;
}

// How many of those labels' texts outgrew the room they had (a debug screen adding a line).
long long GrownTexts(const std::vector<std::pair<Handle<Text>, size_t>>& rooms) {
  long long grown = 0;
  for (const auto& [text, room] : rooms) {
    if (const Text* t = text.TryGet(); t && t->text.capacity() > room) ++grown;
  }
  return grown;
}

struct Allocating {
  std::string frames;  // "frame: count" for each frame that allocated
  int skipped = 0;     // frames left out as growing
};

// Steps `frames` frames counting allocations. A frame may allocate only where a pool grows past
// its peak, and such frames are left out (`skipped` counts them): where the object table reaches
// more slots than ever (more objects alive at once than before), where the world holds more
// entities and components than ever (HeldInWorld), or where more physics is switched on than ever
// before. Making an object is no reason on its own: the effects take their timers and sound
// holders from free lists, so their frames count like any other. With a `log`, each line it keeps
// costs its text, one allocation when too long for a string's own room, which is allowed (the log
// holds every line it is given): anything more in that frame still counts. Likewise a label whose
// text outgrows its room may take the one allocation that costs (a debug screen keeps every line
// it is shown). With a `world`, what it holds, its labels and its physics in play are followed.
template <class Step>
Allocating AllocatingFrames(int frames, Step&& step, const Log* log = nullptr,
                            const World* world = nullptr) {
  auto lines = [log] { return log ? log->Entries().size() : 0; };
  // The texts of the lines since `from` that do not fit in a string's own room.
  auto lineTexts = [log](size_t from) {
    long long texts = 0;
    for (size_t i = from; log && i < log->Entries().size(); ++i) {
      texts += log->Entries()[i].text.size() > std::string().capacity() ? 1 : 0;
    }
    return texts;
  };
  auto physics = [world] { return world ? PhysicsInPlay(*world) : 0; };
  auto held = [world] { return world ? HeldInWorld(*world) : 0; };
  const bool trace = std::getenv("VELMORA_TRACE_ALLOCATIONS") != nullptr;
  AllocationCounter::SetTracing(trace);
  Allocating out;
  size_t physicsPeak = physics();
  size_t heldPeak = held();
  for (int i = 0; i < frames; ++i) {
    const size_t slotsBefore = ObjectRegistry::SlotCount();
    const size_t linesBefore = lines();
    const auto rooms = world ? TextRooms(*world) : decltype(TextRooms(*world)){};
    if (trace) std::fprintf(stderr, "==== frame %d\n", i);
    AllocationCounter::Start();
    step();
    const long long counted =
        AllocationCounter::Stop() - lineTexts(linesBefore) - GrownTexts(rooms);
    const size_t inPlay = physics();
    const size_t inWorld = held();
    const bool grew =
        ObjectRegistry::SlotCount() > slotsBefore || inPlay > physicsPeak || inWorld > heldPeak;
    physicsPeak = std::max(physicsPeak, inPlay);
    heldPeak = std::max(heldPeak, inWorld);
    if (grew) {
      ++out.skipped;
      continue;
    }
    if (counted != 0) out.frames += std::to_string(i) + ": " + std::to_string(counted) + "\n";
  }
  AllocationCounter::SetTracing(false);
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
  const Allocating chase = AllocatingFrames(120, frame, nullptr, &arena.world);
  EXPECT_EQ(chase.frames, "");
  EXPECT_LT(chase.skipped, 12) << "most frames should make no new objects";
}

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
  const Allocating idle = AllocatingFrames(
      300, [&] { rpg.Frame(); }, &rpg.world.GetLog(), &rpg.world);
  EXPECT_EQ(idle.frames, "");
  EXPECT_EQ(idle.skipped, 0);
  EXPECT_EQ(rpg.world.GetLog().FaultCount(), 0u);
}

// The warm-up is the first 20 seconds of the fight: by then the crowd round the hero has been at
// its largest, and the physics backend's pools (its blocks for contact pairs, taken in slabs, and
// its list of trigger overlaps) have grown to what the fight needs; over the whole recording they
// grow at about 14 and 18 seconds and never after. It also holds the first autosave, which adds
// the managers' sections to the player record and sizes the save's buffers; the autosaves at 20,
// 30, 40 and 50 seconds fall in the frames checked, and reuse them.
TEST_F(FrameAllocationsTest, TheRpgSampleFightingThroughItsRecordingAllocatesNothingPerFrame) {
  RpgSample rpg;
  rpg.world.GetService<Input>().Replay(InputRecording::Load(kGame + "/input/arena.input"));
  for (int i = 0; i < 1200; ++i) rpg.Frame();
  const Log& log = rpg.world.GetLog();
  const size_t savesBefore = log.CountContaining("Save complete ");
  const Allocating fight = AllocatingFrames(
      2400, [&] { rpg.Frame(); }, &log, &rpg.world);
  EXPECT_EQ(fight.frames, "");
  // 20 frames today: pools spawning past what they held and the physics at new peaks.
  EXPECT_LE(fight.skipped, 30) << "the fight should mostly reuse what its pools hold";
  EXPECT_EQ(log.CountContaining("Save complete ") - savesBefore, 4u) << "the autosaves ran";
  EXPECT_EQ(log.FaultCount(), 0u);
}

}  // namespace
}  // namespace Velmora
