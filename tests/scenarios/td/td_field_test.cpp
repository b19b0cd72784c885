// The tower-defense sample played by the player with its recorded inputs. In hold.input towers are
// built and all three waves are held with every life kept; in no_towers.input nothing is built and
// the castle falls in the last wave. No fault, and the same end on every run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "host/storage/temp_folder.h"

namespace Velmora {
namespace {

// Both tests run the player executable on the field scene and judge the play by its printed text
// alone, as the test process holds no world to inspect. PlayTd returns the whole log, for checking
// which events happened, and its tail from the last "frames ", for comparing runs. Each test plays
// its recording twice and expects equal tails.
struct TdRun {
  std::string log;
  std::string summary;
};

TdRun PlayTd(const std::string& input) {
  // The captured output goes to a different folder from the player's data, and the log is read
  // into a string before either folder goes out of scope.
  Testing::TempFolder scratch(false);
  Testing::TempFolder data(false);
  const std::string game = std::string(VELMORA_SOURCE_DIR) + "/games/td";
  const std::string out = scratch / "stdout.txt";
  const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + game +
                              "/scenes/field.json' --headless --input '" + game + "/input/" +
                              input + "' --frames 3600 --data-dir '" + data.Path() + "' >'" + out +
                              "' 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  TdRun run;
  run.log = Testing::TempFolder::Read(out);
  // A failed run is reported with its full log but doesn't stop here: the caller still gets the
  // text and makes its own checks.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << run.log;
  const size_t at = run.log.rfind("frames ");
  // Without a match the summary stays empty, which then fails the caller's check on its ending.
  if (at != std::string::npos) run.summary = run.log.substr(at);
  return run;
}

TEST(TdFieldTest, BuiltTowersHoldAllThreeWavesTheSameFaultFreeWayEveryRun) {
  const TdRun first = PlayTd("hold.input");
  EXPECT_THAT(first.log, ::testing::HasSubstr("Built ArcherTower at Spot1"));
  EXPECT_THAT(first.log, ::testing::HasSubstr("Built Barracks at Spot2"));
  EXPECT_THAT(first.log, ::testing::HasSubstr("Built ArcherTower at Spot3"));
  EXPECT_THAT(first.log, ::testing::HasSubstr("Wave 3 of 3"));
  EXPECT_THAT(first.log, ::testing::HasSubstr("Level complete"));
  // The losing play prints this text when an enemy gets through, so its absence stands for every
  // life kept.
  EXPECT_THAT(first.log, ::testing::Not(::testing::HasSubstr("reached the base")));
  EXPECT_THAT(first.log, ::testing::Not(::testing::HasSubstr("Fault")));
  // 3600 frames at 60 per second make 60 s, so this also pins the step length.
  EXPECT_THAT(first.summary, ::testing::StartsWith("frames 3600, simulated 60 s, "));
  EXPECT_THAT(first.summary, ::testing::EndsWith(", faults 0\n"));
  EXPECT_EQ(PlayTd("hold.input").summary, first.summary);
}

TEST(TdFieldTest, WithoutTowersTheCastleFallsInTheLastWaveTheSameWayEveryRun) {
  const TdRun first = PlayTd("no_towers.input");
  // The bare word matches the build lines of every tower kind and spot named in the other test.
  EXPECT_THAT(first.log, ::testing::Not(::testing::HasSubstr("Built")));
  EXPECT_THAT(first.log, ::testing::HasSubstr("Wave 3 of 3"));
  EXPECT_THAT(first.log, ::testing::HasSubstr("An enemy reached the base: lives 0"));
  EXPECT_THAT(first.log, ::testing::HasSubstr("Level lost"));
  EXPECT_THAT(first.log, ::testing::Not(::testing::HasSubstr("Level complete")));
  EXPECT_THAT(first.summary, ::testing::EndsWith(", faults 0\n"));
  const TdRun second = PlayTd("no_towers.input");
  EXPECT_EQ(second.summary, first.summary);
}

}  // namespace
}  // namespace Velmora
