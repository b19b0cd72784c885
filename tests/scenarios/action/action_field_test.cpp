// The action sample played headless with its recorded taps: the tap on the interface moves
// nothing, the taps on the enemies lead the hero to each and it kills both, nothing faults, and
// every run ends the same way, in the test's world and through the player alike.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/core/values/vector3_variable.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

const std::string kActionGame = std::string(VELMORA_SOURCE_DIR) + "/games/action";
// The field itself: the sample starts on its title screen.
const std::string kActionField = kActionGame + "/scenes/field.json";

struct ActionOutcome {
  float kills = 0;
  bool targetUntouchedByTheMenuTap = false;
  size_t faults = 0;
  std::string summary;
};

ActionOutcome PlayAction(int frames) {
  Testing::GamePlay play(kActionField, kActionGame + "/input/field.input");
  World& world = play.GetWorld();
  ActionOutcome out;
  const Vector3 heroStart = world.Find("Hero")->GetTransform().Position();
  for (int i = 0; i < frames; ++i) {
    world.Step(1.f / 60.f);
    // The tap on the menu panel (frames 30 to 36) leaves the hero standing.
    if (i == 55) {
      out.targetUntouchedByTheMenuTap =
          Math::Equal(world.Find("Hero")->GetTransform().Position(), heroStart);
    }
  }
  out.kills = AssetLibrary::Find<FloatVariable>("values/kills.json")->Value;
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  return out;
}

TEST(ActionFieldScenarioTest, TheRecordedTapsLeadTheHeroToBothEnemiesAndItKillsThemEveryRun) {
  Testing::TempFolder data;
  const ActionOutcome first = PlayAction(1200);
  EXPECT_TRUE(first.targetUntouchedByTheMenuTap);
  EXPECT_EQ(first.kills, 2);
  EXPECT_EQ(first.faults, 0u);
  const ActionOutcome second = PlayAction(1200);
  EXPECT_EQ(second.summary, first.summary);
  EXPECT_EQ(second.kills, first.kills);
}

TEST(ActionFieldScenarioTest, ThePlayerPlaysTheRecordingToTheSameFaultFreeSummaryEveryTime) {
  Testing::TempFolder scratch(false);
  std::string summaries[2];
  for (std::string& summary : summaries) {
    Testing::TempFolder data(false);
    const std::string out = scratch / "stdout.txt";
    const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kActionField +
                                "' --headless --input '" + kActionGame + "/input/field.input'" +
                                " --frames 1200 --data-dir '" + data.Path() + "' >'" + out +
                                "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const std::string log = Testing::TempFolder::Read(out);
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault")));
    summary = log.substr(log.rfind("frames "));
  }
  EXPECT_THAT(summaries[0], ::testing::StartsWith("frames 1200, simulated 20 s, "));
  EXPECT_THAT(summaries[0], ::testing::EndsWith(", faults 0\n"));
  EXPECT_EQ(summaries[1], summaries[0]);
}

}  // namespace
}  // namespace Velmora
