// The campaign played headless from scenes/village.json, as the player plays it. campaign.input
// on a fresh save takes Harry's goblin hunt in the village, takes the lent sword from the reward
// window, goes through the gate, fights in the arena and reaches the shrine: the saved record then
// holds quest step 2 under way and level 1. campaign_return.input, started from that save, begins
// at Harry waiting for the report and ends the chain with the gold. Every run ends the same way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/storage/temp_folder.h"
#include "velmora/host/files/record_json.h"
#include "velmora/progression/game/game_manager_data.h"

namespace Velmora {
namespace {

const std::string kCampaignGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";

struct CampaignRun {
  std::string summary;
  std::string log;
  GameManagerData record;
};

CampaignRun PlayCampaign(const std::string& input, int frames, const std::string& dataDir) {
  Testing::TempFolder scratch(false);
  const std::string out = scratch / "stdout.txt";
  const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kCampaignGame +
                              "/scenes/village.json' --headless --input '" + kCampaignGame +
                              "/input/" + input + "' --frames " + std::to_string(frames) +
                              " --data-dir '" + dataDir + "' >'" + out + "' 2>&1 </dev/null";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << input;
  CampaignRun run;
  run.log = Testing::TempFolder::Read(out);
  const size_t last = run.log.rfind("frames ");
  run.summary = last == std::string::npos ? run.log : run.log.substr(last);
  const std::string saved = dataDir + "/GameData.json";
  EXPECT_TRUE(std::filesystem::exists(saved)) << input;
  if (std::filesystem::exists(saved)) {
    run.record = FromJson<GameManagerData>(Testing::TempFolder::Read(saved), saved);
  }
  return run;
}

TEST(RpgCampaignScenarioTest, TheHuntIsTakenFoughtAndRewardedAcrossTwoRunsTheSameWayEveryTime) {
  std::string summaries[2], returns[2];
  for (int attempt = 0; attempt < 2; ++attempt) {
    Testing::TempFolder data(false);
    const CampaignRun first = PlayCampaign("campaign.input", 2460, data.Path());
    EXPECT_THAT(first.log, ::testing::Not(::testing::HasSubstr("Fault")));
    EXPECT_THAT(first.summary, ::testing::EndsWith(", faults 0\n"));
    EXPECT_EQ(first.record.GetExtraData("QuestManager"),
              R"({"_CurrentQuestIndex":2,"_QuestState":1})");
    EXPECT_EQ(first.record.GetExtraData("Levels"), R"({"_CurrentLevlIndex":1})");
    EXPECT_GT(first.record._PlayerLevel, 1);  // the goblins' experience
    summaries[attempt] = first.summary;

    const CampaignRun again = PlayCampaign("campaign_return.input", 660, data.Path());
    EXPECT_THAT(again.summary, ::testing::EndsWith(", faults 0\n"));
    EXPECT_EQ(again.record.GetExtraData("QuestManager"),
              R"({"_CurrentQuestIndex":3,"_QuestState":0})");
    EXPECT_EQ(again.record.GetExtraData("Levels"), R"({"_CurrentLevlIndex":1})");
    returns[attempt] = again.summary;
  }
  EXPECT_EQ(summaries[1], summaries[0]);
  EXPECT_EQ(returns[1], returns[0]);
}

}  // namespace
}  // namespace Velmora
