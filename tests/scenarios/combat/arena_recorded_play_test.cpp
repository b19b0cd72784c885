// The arena sample's recorded fight played by the player: four attacks kill the goblin, Heal heals
// the hero twice, the goblin comes back; no fault, and the same end every run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "host/storage/temp_folder.h"

namespace Velmora {
namespace {

TEST(ArenaRecordedPlayTest, TheRecordedFightEndsTheSameFaultFreeWayEveryRun) {
  Testing::TempFolder scratch(false);
  const std::string game = std::string(VELMORA_SOURCE_DIR) + "/games/arena";
  std::string summaries[2];
  for (std::string& summary : summaries) {
    Testing::TempFolder data(false);
    const std::string out = scratch / "stdout.txt";
    const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + game +
                                "/scenes/arena.json' --headless --input '" + game +
                                "/input/fight.input' --frames 600" + " --data-dir '" + data.Path() +
                                "' >'" + out + "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string log = Testing::TempFolder::Read(out);
    ASSERT_EQ(WEXITSTATUS(status), 0) << log;
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault")));
    summary = log.substr(log.rfind("frames "));
  }
  EXPECT_THAT(summaries[0], ::testing::StartsWith("frames 600, simulated 10 s, "));
  EXPECT_THAT(summaries[0], ::testing::EndsWith(", faults 0\n"));
  EXPECT_EQ(summaries[1], summaries[0]);
}

}  // namespace
}  // namespace Velmora
