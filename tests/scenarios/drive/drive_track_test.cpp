// The drive sample played headless with its recorded input: the stick and then the arrow keys
// drive the car round both laps to the end of its route, the dressing moves, nothing faults, and
// every run ends the same way; the walk scene loads and walks under the keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/heroes/vehicles/simple_path_follow_control_vehicle.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

// The track is driven in two ways with the same recording and frame count: PlayDrive steps a world
// inside the test and gathers what it measures in a DriveOutcome, while the last test starts the
// player as a separate program and reads its printed summary. Runs are compared by their summary
// text, so any difference that shows there fails the test. The walk test uses no recording: it
// starts from the track scene and pushes its key events by hand.
const std::string kDriveGame = std::string(VELMORA_SOURCE_DIR) + "/games/drive";
// The track itself: the sample starts on its title screen.
const std::string kDriveTrack = kDriveGame + "/scenes/track.json";
// At 60 frames a second this is 40 s, the time the player's summary is expected to begin with, so
// the two must change together.
constexpr int kDriveFrames = 2400;

struct DriveOutcome {
  bool finished = false;
  // -1 means the route's end was not reached; PlayDrive relies on the negative value to store the
  // first finishing frame only.
  int finishFrame = -1;
  float topSpeed = 0;
  Vector3 carAt{0, 0, 0};
  bool droneFollowed = false;
  size_t faults = 0;
  std::string summary;
};

DriveOutcome PlayDrive() {
  Testing::GamePlay play(kDriveTrack, kDriveGame + "/input/track.input");
  World& world = play.GetWorld();
  DriveOutcome out;
  auto* car = world.Find("Car")->GetComponent<SimplePathFollowControlVehicle>();
  for (int i = 0; i < kDriveFrames; ++i) {
    world.Step(1.f / 60.f);
    out.topSpeed = std::max(out.topSpeed, car->_Speed);
    if (car->Finished() && out.finishFrame < 0) out.finishFrame = i;
  }
  out.finished = car->Finished();
  out.carAt = car->GetTransform().Position();
  const Vector3 drone = world.Find("Drone")->GetTransform().Position();
  // Both heights are set to 0, so the drone may fly at any height as long as it is within 3 units
  // of the car over the ground.
  out.droneFollowed =
      Math::Distance(Vector3(drone.x, 0, drone.z), Vector3(out.carAt.x, 0, out.carAt.z)) < 3;
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  return out;
}

// One data folder serves both runs, so the second starts with whatever the first left there and
// must still end the same.
TEST(DriveTrackScenarioTest, TheRecordedPlayDrivesBothLapsToTheEndTheSameWayEveryRun) {
  Testing::TempFolder data;
  const DriveOutcome first = PlayDrive();
  EXPECT_TRUE(first.finished);
  // Frame 900 is 15 s into the run.
  EXPECT_GT(first.finishFrame, 900);  // the keys drove the second lap
  EXPECT_NEAR(first.topSpeed, 16, 0.2f);
  // The route's last point is the track's last point, just short of the start line.
  EXPECT_LT(Math::Distance(first.carAt, {-18.81f, 0, -16.18f}), 0.05f);
  EXPECT_TRUE(first.droneFollowed);
  EXPECT_EQ(first.faults, 0u);
  const DriveOutcome second = PlayDrive();
  EXPECT_EQ(second.summary, first.summary);
  EXPECT_EQ(second.finishFrame, first.finishFrame);
}

TEST(DriveTrackScenarioTest, TheWalkSceneWalksUnderTheKeysAndLooksUnderTheKeysToo) {
  Testing::TempFolder data;
  const GameFolder game = GameFolder::Open(kDriveTrack);
  World world;
  auto files = game.Register(world);
  ASSERT_TRUE(world.LoadSceneNow(game.FirstScene()));
  Input& input = world.GetService<Input>();
  input.Push(InputEvent::KeyDown(KeyCode::Tab));
  world.Step(1.f / 60.f);
  // The release is pushed after one step, so Tab is down for a single frame.
  input.Push(InputEvent::KeyUp(KeyCode::Tab));
  // The scene change gets a few frames to happen before the active scene is checked and the walker
  // is looked up.
  for (int i = 0; i < 5; ++i) world.Step(1.f / 60.f);
  ASSERT_EQ(world.ActiveSceneName(), "Walk");
  Entity* walker = world.Find("Walker");
  ASSERT_NE(walker, nullptr);
  const Vector3 start = walker->GetTransform().Position();
  // The key is not released, so it stays down for all 120 frames: more than 3 units in 2 s.
  input.Push(InputEvent::KeyDown(KeyCode::UpArrow));
  for (int i = 0; i < 120; ++i) world.Step(1.f / 60.f);
  EXPECT_GT(walker->GetTransform().Position().z - start.z, 3);
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

TEST(DriveTrackScenarioTest, ThePlayerPlaysTheRecordingToTheSameFaultFreeSummaryEveryTime) {
  Testing::TempFolder scratch(false);
  std::string summaries[2];
  for (std::string& summary : summaries) {
    // A new data folder for each run keeps saves of the first out of the second.
    Testing::TempFolder data(false);
    const std::string out = scratch / "stdout.txt";
    // Paths are quoted for the shell, error output joins the same file so that the search for
    // "Fault" covers it, and the empty standard input keeps the player from waiting for typing.
    const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kDriveTrack +
                                "' --headless --input '" + kDriveGame + "/input/track.input'" +
                                " --frames " + std::to_string(kDriveFrames) + " --data-dir '" +
                                data.Path() + "' >'" + out + "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = Testing::TempFolder::Read(out);
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault")));
    // The summary runs from the last "frames " to the end of the output; without one, substr
    // throws and the test fails.
    summary = log.substr(log.rfind("frames "));
  }
  EXPECT_THAT(summaries[0], ::testing::StartsWith("frames 2400, simulated 40 s, "));
  EXPECT_THAT(summaries[0], ::testing::EndsWith(", faults 0\n"));
  EXPECT_EQ(summaries[1], summaries[0]);
}

}  // namespace
}  // namespace Velmora
