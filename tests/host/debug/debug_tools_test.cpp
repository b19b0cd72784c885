// The debug tools answer their keys from the Input service (so recorded input drives them
// headless) and draw through the renderer's overlay pass; pausing stops the game, not the input.
#include "velmora/host/debug/debug_tools.h"

#include <gtest/gtest.h>

#include "velmora/host/camera/camera.h"
#include "velmora/host/input/input.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

class DebugToolsTest : public ::testing::Test {
 protected:
  DebugToolsTest() {
    Camera& camera = world.MakeWith<Camera>("Main Camera");
    camera.GetEntity().SetTag("MainCamera");
    camera._Orthographic = true;
    camera.GetTransform().SetPosition({0, 0, -10});
    world.MakeWith<BoxCollider2D>("Crate")._Size = {4, 4};
    world.MakeWith<CircleCollider2D>("Zone")._IsTrigger = true;
    world->GetService<Renderer>();  // every frame drawn from the first
    tools = &world->GetService<DebugTools>();
    tools->Enable(false);
  }
  void Press(KeyCode key) {
    Input& input = world->GetService<Input>();
    input.Push(InputEvent::KeyDown(key));
    world.Step();
    input.Push(InputEvent::KeyUp(key));
    world.Step();
  }
  // Pixels of the last frame that differ from `before`.
  static int Differing(const std::vector<Color>& before, const std::vector<Color>& after) {
    int differing = 0;
    for (size_t i = 0; i < before.size(); ++i) {
      const Color a = before[i], b = after[i];
      if (a.r != b.r || a.g != b.g || a.b != b.b) ++differing;
    }
    return differing;
  }
  std::vector<Color> Pixels() {
    const Renderer& renderer = world->GetService<Renderer>();
    std::vector<Color> pixels;
    for (int y = 0; y < 720; y += 2) {
      for (int x = 0; x < 1280; x += 2) pixels.push_back(renderer.PixelAt(x, y));
    }
    return pixels;
  }

  Testing::TestWorld world;
  DebugTools* tools = nullptr;
};

TEST_F(DebugToolsTest, KeysSwitchTheViewsAndTheViewsDrawOverTheScene) {
  world.Step(2);
  const std::vector<Color> plain = Pixels();
  Press(DebugTools::kPhysicsKey);
  EXPECT_TRUE(tools->showPhysics);
  const std::vector<Color> physics = Pixels();
  // The crate's outline: four sides of a box that covers a good part of the view.
  EXPECT_GT(Differing(plain, physics), 200);
  Press(DebugTools::kPhysicsKey);
  EXPECT_FALSE(tools->showPhysics);
  EXPECT_EQ(Differing(plain, Pixels()), 0);

  Press(DebugTools::kStatsKey);
  Press(DebugTools::kHelpKey);
  EXPECT_TRUE(tools->showStats);
  EXPECT_TRUE(tools->showHelp);
  EXPECT_GT(Differing(plain, Pixels()), 200);
  EXPECT_EQ(tools->Stats().Entities(), 3u);
  EXPECT_EQ(tools->Stats().Components(), 3u);
  EXPECT_GT(tools->Stats().Average().frame, 0);
}

TEST_F(DebugToolsTest, TheStatsViewListsTheNewestFaultsWithTheirRepeats) {
  Press(DebugTools::kStatsKey);
  const std::vector<Color> clean = Pixels();
  EXPECT_TRUE(tools->RecentFaults().empty());
  Log& log = world->GetLog();
  for (int i = 0; i < 3; ++i) log.Fault("Gate", "OnFrame", "Gate", "missing reference: Entity");
  for (const char* name : {"A", "B", "C", "D"}) log.Fault("Lamp", "OnEnable", name, "no light");
  EXPECT_EQ(tools->RecentFaults(), (std::vector<std::string>{
                                       "Fault in Lamp.OnEnable on \"A\": no light",
                                       "Fault in Lamp.OnEnable on \"B\": no light",
                                       "Fault in Lamp.OnEnable on \"C\": no light",
                                       "Fault in Lamp.OnEnable on \"D\": no light",
                                   }));
  log.Fault("Lamp", "OnEnable", "D", "no light");
  EXPECT_EQ(tools->RecentFaults().back(),
            "Fault in Lamp.OnEnable on \"D\": no light (repeated 1 time)");
  world.Step();
  EXPECT_GT(Differing(clean, Pixels()), 200);  // the faults' panel
}

TEST_F(DebugToolsTest, PauseStopsGameTimeAndTheStepKeyRunsOneFrame) {
  Press(DebugTools::kPauseKey);
  ASSERT_TRUE(world->Paused());
  const float time = world->GetTime().TimeSinceStart();
  const int64_t frames = world->GetTime().FrameCount();
  world.Step(10);
  EXPECT_EQ(world->GetTime().TimeSinceStart(), time);
  EXPECT_EQ(world->GetTime().FrameCount(), frames + 10);  // input frames go on

  // One frame of game time for the step key (pressed, then released in a paused frame).
  Press(DebugTools::kStepKey);
  EXPECT_FLOAT_EQ(world->GetTime().TimeSinceStart(), time + world.Delta());
  Press(DebugTools::kPauseKey);
  EXPECT_FALSE(world->Paused());
  world.Step(3);
  EXPECT_GT(world->GetTime().TimeSinceStart(), time + 3 * world.Delta());
}

TEST_F(DebugToolsTest, NothingAnswersOrDrawsUntilEnabled) {
  Testing::TestWorld other;
  DebugTools& idle = other->GetService<DebugTools>();
  Input& input = other->GetService<Input>();
  input.Push(InputEvent::KeyDown(DebugTools::kPauseKey));
  input.Push(InputEvent::KeyDown(DebugTools::kPhysicsKey));
  other.Step();
  EXPECT_FALSE(other->Paused());
  EXPECT_FALSE(idle.showPhysics);
}

}  // namespace
}  // namespace Velmora
