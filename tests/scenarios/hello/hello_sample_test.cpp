// The default sample played headless for 1300 frames (21.7 s): the game manager saves the default
// player record at 10 s and 20 s, and the settings store keeps its own file. Its recorded tour of
// the title screen opens the crate's popup sign and the about window and comes back, without a
// fault and to the same end every run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>

#include "host/storage/temp_folder.h"

namespace Velmora {
namespace {

using Testing::TempFolder;

size_t Count(const std::string& text, const std::string& fragment) {
  size_t n = 0;
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1))
    ++n;
  return n;
}

TEST(HelloSample, AutosavesTheDefaultRecordTwiceIn1300Frames) {
  TempFolder data{false};
  const std::string out = data / "stdout.txt";
  const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + VELMORA_SOURCE_DIR +
                              "/games/hello' --headless --frames 1300 --data-dir '" + data.Path() +
                              "' >'" + out + "' 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  const std::string log = TempFolder::Read(out);
  ASSERT_EQ(WEXITSTATUS(status), 0) << log;

  EXPECT_EQ(
      TempFolder::Read(data / "GameData.json"),
      R"({"_PlayerLevel":1,"_CurrentXp":0,"_GameDifficlutiMultiplyer":1,"_ExtraData":[],"_Coin":0})");
  EXPECT_EQ(Count(log, "Save complete " + (data / "GameData.json") + "\n"), 2u) << log;
  EXPECT_NE(TempFolder::Read(data / "Settings.json").find(R"("value":0.8)"), std::string::npos);
  // Timers switched off after their wait are kept out of the scene, and are not counted.
  EXPECT_THAT(
      log, ::testing::EndsWith("frames 1300, simulated 21.66667 s, live entities 24, faults 0\n"));
}

TEST(HelloSample, TheRecordedTourOpensTheSignAndTheAboutWindowTheSameWayEveryRun) {
  TempFolder scratch{false};
  std::string summaries[2];
  for (std::string& summary : summaries) {
    TempFolder data{false};
    const std::string out = scratch / "stdout.txt";
    const std::string game = std::string(VELMORA_SOURCE_DIR) + "/games/hello";
    const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + game +
                                "' --headless --input '" + game +
                                "/input/tour.input' --frames 300" + " --data-dir '" + data.Path() +
                                "' >'" + out + "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    const std::string log = TempFolder::Read(out);
    ASSERT_EQ(WEXITSTATUS(status), 0) << log;
    summary = log.substr(log.rfind("frames "));
  }
  // Two more entities than without input: the popup sign, a panel with its caption.
  EXPECT_EQ(summaries[0], "frames 300, simulated 5 s, live entities 26, faults 0\n");
  EXPECT_EQ(summaries[1], summaries[0]);
}

}  // namespace
}  // namespace Velmora
