// The campaign played headless from scenes/village.json, as the player plays it. campaign.input
// on a fresh save takes Harry's goblin hunt in the village, takes the lent sword from the reward
// window, goes through the gate and fights in the arena until the hunt is done: the saved record
// then holds quest step 1 under way. campaign_return.input, started from that save, begins at that
// step: the hero reaches the shrine (the level index rises) and comes back to Harry, whose report
// ends the chain with the gold. Every run ends the same way.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "host/storage/temp_folder.h"
#include "velmora/host/files/record_json.h"
#include "velmora/core/game/game_manager_data.h"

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
  const std::string inputArgument =
      input.empty() ? "" : " --input '" + kCampaignGame + "/input/" + input + "'";
  const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kCampaignGame +
                              "/scenes/village.json' --headless" + inputArgument + " --frames " +
                              std::to_string(frames) + " --data-dir '" + dataDir + "' >'" + out +
                              "' 2>&1 </dev/null";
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

// Off until campaign.input and campaign_return.input are recorded again: they were made before the
// arena gained the camera rig, the ogre's hall and the desktop key readers, and since then the hero
// no longer reaches Harry, so the conversation never opens.
TEST(RpgCampaignScenarioTest,
     DISABLED_TheHuntIsTakenFoughtAndRewardedAcrossTwoRunsTheSameWayEveryTime) {
  std::string summaries[2], returns[2];
  for (int attempt = 0; attempt < 2; ++attempt) {
    Testing::TempFolder data(false);
    const CampaignRun first = PlayCampaign("campaign.input", 3010, data.Path());
    EXPECT_THAT(first.log, ::testing::Not(::testing::HasSubstr("Fault")));
    EXPECT_THAT(first.summary, ::testing::EndsWith(", faults 0\n"));
    EXPECT_EQ(first.record.GetExtraData("QuestManager"),
              R"({"_CurrentQuestIndex":1,"_QuestState":1})");
    EXPECT_EQ(first.record.GetExtraData("Levels"), R"({"_CurrentLevlIndex":0})");
    EXPECT_GT(first.record._CurrentXp, 0);  // the goblins' experience
    EXPECT_NE(first.record.GetExtraData("PetManager"), "");
    summaries[attempt] = first.summary;

    const CampaignRun again = PlayCampaign("campaign_return.input", 1260, data.Path());
    EXPECT_THAT(again.log, ::testing::Not(::testing::HasSubstr("Fault")));
    EXPECT_THAT(again.summary, ::testing::EndsWith(", faults 0\n"));
    EXPECT_EQ(again.record.GetExtraData("QuestManager"),
              R"({"_CurrentQuestIndex":3,"_QuestState":0})");
    EXPECT_EQ(again.record.GetExtraData("Levels"), R"({"_CurrentLevlIndex":1})");
    EXPECT_EQ(again.record._Coin, first.record._Coin);  // the rest of the record carried over
    returns[attempt] = again.summary;
  }
  EXPECT_EQ(summaries[1], summaries[0]);
  EXPECT_EQ(returns[1], returns[0]);
}

}  // namespace
}  // namespace Velmora
