// The campaign, played in-process from its recordings as the player plays them. campaign.input on
// a fresh save, from scenes/village.json: Harry's conversation opens, the hunt is accepted and the
// lent sword shown in the reward window; through the gate the arena's cinematic plays, three kills
// finish the hunt, the shrine raises the level index, and back in the village Harry's report ends
// the chain with the gold. The saved record then holds level 1 and quest step 3.
// campaign_return.input, started on the title from that save, goes through Play to the saved
// level's scene, the village, where the beacon burns; the owl is bought with the hunt's coins,
// Harry has nothing more to say, and the hero goes on into the arena without a cinematic.
// conversation.input shows Harry's first line typing out, and title.input starts a fresh campaign
// from the title. Every run ends the same way, without a fault, in-process and in the player.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/game/game_manager_data.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/storage/storage.h"
#include "velmora/host/ui/text.h"
#include "velmora/progression/levels/level_manager.h"
#include "velmora/progression/levels/reward_manager.h"
#include "velmora/progression/pets/pet_manager.h"
#include "velmora/progression/quests/quest_manager.h"
#include "velmora/progression/quests/quest_manager_ui.h"
#include "velmora/progression/screens/game_manager_ui.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using UiState = GameManagerUi::GameManagerUiState;

const std::string kCampaignGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";
const std::string kVillage = kCampaignGame + "/scenes/village.json";

// What the player saw, as a list of moments in the order they came, and how the run ended.
struct CampaignPlay {
  std::vector<std::string> story;
  float huntKills = -1;            // the kill count when the hunt was done
  std::vector<std::string> lines;  // the conversation panel's line, every time it changed
  GameManagerData saved;
  size_t faults = 0;
  std::string summary;  // frames, live entities and the whole world's state
};

// The speaker's name in the conversation panel; empty where the scene has none (the arena).
std::string SpeakerShown() {
  const QuestManagerUi* panel = QuestManagerUi::_Instance.TryGet();
  const Text* speaker = panel ? panel->_AgentName.TryGet() : nullptr;
  return speaker ? speaker->text : "";
}

// The quest panel's title: the step under way, or the one just done.
std::string QuestTitleShown() {
  const QuestManagerUi* panel = QuestManagerUi::_Instance.TryGet();
  const Text* title = panel ? panel->_QuestTitleText.TryGet() : nullptr;
  return title ? title->text : "";
}

// The line in the conversation panel.
std::string LineShown() {
  const QuestManagerUi* panel = QuestManagerUi::_Instance.TryGet();
  const Text* line = panel ? panel->_QuestDialog.TryGet() : nullptr;
  return line ? line->text : "";
}

// Plays `path` (a game folder or scene file) with a recording, saving into the current storage
// folder, and notes each change of scene, screen, quest step and panel, level, reward and beacon.
CampaignPlay PlayCampaign(const std::string& path, const std::string& input, int frames) {
  Testing::GamePlay play(path, kCampaignGame + "/input/" + input);
  World& world = play.GetWorld();

  CampaignPlay out;
  std::string scene, quest, level, pet, panel;
  UiState screen = UiState::none;
  bool lit = false;
  for (int i = 0; i < frames; ++i) {
    world.Step(1.f / 60.f);
    if (world.ActiveSceneName() != scene) {
      scene = world.ActiveSceneName();
      out.story.push_back("scene " + scene);
      lit = false;
    }
    if (const QuestManager* quests = QuestManager::Ready()) {
      const std::string now = std::to_string(quests->_QuestData._CurrentQuestIndex) + "/" +
                              std::to_string(static_cast<int>(quests->_QuestData._QuestState));
      if (now != quest) {
        quest = now;
        out.story.push_back("quest " + quest);
        if (quest == "1/1")
          out.huntKills = AssetLibrary::Find<FloatVariable>("values/kills.json")->Value;
      }
    }
    if (const LevelManager* levels = LevelManager::Ready()) {
      const std::string now = std::to_string(levels->_LevelData._CurrentLevlIndex);
      if (now != level) out.story.push_back("level " + (level = now));
    }
    if (const PetManager* pets = PetManager::Ready()) {
      const std::string now = std::to_string(pets->PetsData._CurrentPetIndex);
      if (now != pet) out.story.push_back("pet " + (pet = now));
    }
    if (GameManagerUi* ui = GameManagerUi::_Instance.TryGet(); ui && ui->GameState() != screen) {
      screen = ui->GameState();
      if (screen == UiState::CinamaticState) {
        const std::string speaker = SpeakerShown();
        out.story.push_back(speaker.empty() ? "cinematic" : "talk " + speaker);
      }
      if (screen == UiState::RewardState && !RewardManager::_Instance->RewardQue.empty())
        out.story.push_back("reward " + RewardManager::_Instance->RewardQue.front());
      if (screen == UiState::GameOverState) out.story.push_back("the hero fell");
    }
    if (const std::string title = QuestTitleShown(); title != panel) {
      panel = title;
      if (!panel.empty()) out.story.push_back("panel " + panel);
    }
    const Entity* beacon = world.Find("Beacon/Lit");
    if (!lit && beacon && beacon->ActiveInHierarchy()) out.story.push_back("beacon lit");
    lit = beacon && beacon->ActiveInHierarchy();
    if (const std::string line = LineShown(); out.lines.empty() || out.lines.back() != line)
      out.lines.push_back(line);
  }
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  const std::string saved = Storage::Folder() + "/GameData.json";
  if (std::filesystem::exists(saved))
    out.saved = FromJson<GameManagerData>(Testing::TempFolder::Read(saved), saved);
  return out;
}

TEST(RpgCampaignScenarioTest, TheHuntIsTakenFoughtAndRewardedAndTheNextStartBeginsWhereItEnded) {
  std::string summaries[2], returns[2];
  for (int attempt = 0; attempt < 2; ++attempt) {
    Testing::TempFolder data;  // a fresh save, kept for the second run
    const CampaignPlay first = PlayCampaign(kVillage, "campaign.input", 3010);
    // The quest panel (top) follows the step in both scenes.
    EXPECT_THAT(first.story,
                ElementsAre("scene W0", "quest 0/0", "level 0", "pet 0", "talk Harry", "quest 0/1",
                            "reward Sword", "panel Goblin hunt: kill 3 goblins", "scene W1",
                            "cinematic", "panel Goblin hunt: kill 3 goblins", "quest 1/1",
                            "panel Reach the shrine in the arena", "quest 2/1", "level 1",
                            "panel Report back to Harry", "scene W0", "panel Report back to Harry",
                            "beacon lit", "talk Harry", "quest 3/0", "reward Gold"));
    EXPECT_GE(first.huntKills, 3);
    EXPECT_EQ(first.faults, 0u);
    EXPECT_EQ(first.saved.GetExtraData("QuestManager"),
              R"({"_CurrentQuestIndex":3,"_QuestState":0})");
    EXPECT_EQ(first.saved.GetExtraData("Levels"), R"({"_CurrentLevlIndex":1})");
    EXPECT_GT(first.saved._CurrentXp + 1000.f * (first.saved._PlayerLevel - 1), 0);  // the kills
    EXPECT_NE(first.saved.GetExtraData("PetManager"), "");
    summaries[attempt] = first.summary;

    // From the title: Play reads the save and begins at its level and step; nothing of the
    // finished chain opens again.
    const CampaignPlay again = PlayCampaign(kCampaignGame, "campaign_return.input", 700);
    EXPECT_THAT(again.story,
                ElementsAre("scene Title", "scene Levels", "scene W0", "quest 3/0", "level 1",
                            "pet 0", "panel Report back to Harry", "beacon lit", "pet 1",
                            "scene W1", "panel Report back to Harry"));
    EXPECT_EQ(again.faults, 0u);
    EXPECT_EQ(again.saved.GetExtraData("QuestManager"), first.saved.GetExtraData("QuestManager"));
    EXPECT_EQ(again.saved.GetExtraData("Levels"), first.saved.GetExtraData("Levels"));
    // The owl bought with five of the hunt's coins; the rest of the record carried over.
    EXPECT_EQ(
        again.saved.GetExtraData("PetManager"),
        R"({"_CurrentPetIndex":1,"_PetsUnlock":[true,true,false,false,false,false,false,false,false,false,false]})");
    EXPECT_EQ(again.saved._Coin, first.saved._Coin - 5);
    EXPECT_EQ(again.saved._CurrentXp, first.saved._CurrentXp);
    returns[attempt] = again.summary;
  }
  EXPECT_EQ(summaries[1], summaries[0]);
  EXPECT_EQ(returns[1], returns[0]);
}

TEST(RpgCampaignScenarioTest, HarrysFirstLineTypesOutInTheConversationPanel) {
  std::vector<std::string> lines[2];
  for (std::vector<std::string>& shown : lines) {
    Testing::TempFolder data;
    const CampaignPlay play = PlayCampaign(kVillage, "conversation.input", 200);
    EXPECT_THAT(play.story, ElementsAre("scene W0", "quest 0/0", "level 0", "pet 0", "talk Harry"));
    EXPECT_EQ(play.faults, 0u);
    shown = play.lines;
  }
  // A letter at a time, the whole line by the README's frame 200.
  const std::string whole = "Goblins raid our fields every night.";
  ASSERT_EQ(lines[0].size(), whole.size() + 1);
  for (size_t i = 0; i <= whole.size(); ++i) EXPECT_EQ(lines[0][i], whole.substr(0, i));
  EXPECT_EQ(lines[1], lines[0]);
}

// The sample starts on its title. title.input taps Play on a fresh save: the campaign begins in
// the village at its first step, and Harry's conversation opens. Arena loads the endless arena.
TEST(RpgCampaignScenarioTest, TheTitlesPlayStartsAFreshCampaignInTheVillageAndArenaTheArena) {
  std::string summaries[2];
  for (std::string& summary : summaries) {
    Testing::TempFolder data;
    const CampaignPlay play = PlayCampaign(kCampaignGame, "title.input", 340);
    EXPECT_THAT(play.story, ElementsAre("scene Title", "scene Levels", "scene W0", "quest 0/0",
                                        "level 0", "pet 0", "talk Harry"));
    EXPECT_EQ(play.faults, 0u);
    summary = play.summary;
  }
  EXPECT_EQ(summaries[1], summaries[0]);

  Testing::TempFolder data;
  const GameFolder game = GameFolder::Open(kCampaignGame);
  World world;
  auto files = game.Register(world);
  ASSERT_TRUE(world.LoadSceneNow(game.FirstScene()));
  EXPECT_EQ(world.ActiveSceneName(), "Title");
  for (int i = 0; i < 30; ++i) world.Step(1.f / 60.f);
  Input& input = world.GetService<Input>();
  input.Push(InputEvent::FingerDown(1, {810, 110}));  // Arena, right of Play
  world.Step(1.f / 60.f);
  world.Step(1.f / 60.f);
  input.Push(InputEvent::FingerUp(1, {810, 110}));
  for (int i = 0; i < 60; ++i) world.Step(1.f / 60.f);
  EXPECT_EQ(world.ActiveSceneName(), "Arena");
  EXPECT_NE(world.Find("Hero"), nullptr);
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

// The commands of the README: the player plays the campaign and then the return into one data
// folder, the same way every time and without a fault.
TEST(RpgCampaignScenarioTest, ThePlayerPlaysBothRunsIntoOneSaveTheSameWayEveryTime) {
  Testing::TempFolder scratch(false);
  std::string summaries[2];
  for (std::string& summary : summaries) {
    Testing::TempFolder data(false);
    for (const auto& [path, input, frames] :
         {std::tuple<std::string, std::string, int>{kVillage, "campaign.input", 3010},
          {kCampaignGame, "campaign_return.input", 700}}) {
      const std::string out = scratch / "stdout.txt";
      const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + path +
                                  "' --headless --input '" + kCampaignGame + "/input/" + input +
                                  "' --frames " + std::to_string(frames) + " --data-dir '" +
                                  data.Path() + "' >'" + out + "' 2>&1 </dev/null";
      const int status = std::system(command.c_str());
      ASSERT_TRUE(WIFEXITED(status));
      EXPECT_EQ(WEXITSTATUS(status), 0) << input;
      const std::string log = Testing::TempFolder::Read(out);
      EXPECT_THAT(log, Not(HasSubstr("Fault"))) << input;
      EXPECT_THAT(log, EndsWith(", faults 0\n")) << input;
      summary += log.substr(log.rfind("frames "));
    }
    const std::string saved = data / "GameData.json";
    ASSERT_TRUE(std::filesystem::exists(saved));
    const GameManagerData record =
        FromJson<GameManagerData>(Testing::TempFolder::Read(saved), saved);
    EXPECT_EQ(record.GetExtraData("QuestManager"), R"({"_CurrentQuestIndex":3,"_QuestState":0})");
    EXPECT_EQ(record.GetExtraData("Levels"), R"({"_CurrentLevlIndex":1})");
  }
  EXPECT_EQ(summaries[1], summaries[0]);
}

}  // namespace
}  // namespace Velmora
