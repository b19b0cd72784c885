// The character choice, played in-process from its recording. campaign.input first leaves a save
// with the hunt's coins; characters.input, started on the title from it, looks at the locked mage
// (the hero wears its look), then buys the ranger with Unlock and walks into the arena as the
// ranger. The record keeps the choice, and the next start from the title shows the ranger again.
// Every run ends the same way and without a fault.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "support/play_summary.h"
#include "velmora/core/game/game_manager_data.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/host/storage/storage.h"
#include "velmora/progression/pets/character_manager.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;

const std::string kCharactersGame = std::string(VELMORA_SOURCE_DIR) + "/games/rpg";

struct CharacterPlay {
  std::vector<std::string> story;  // scenes, choices and the hero's look, as they changed
  GameManagerData saved;
  size_t faults = 0;
  std::string summary;
};

// The name of the hero's shown look (the one active child of its Body), or "none"/"several".
std::string LookShown(const World& world) {
  const Entity* body = world.Find("Hero/Model/Body");
  if (!body) return "";
  std::string shown;
  for (size_t i = 0; i < body->ChildCount(); ++i) {
    const Entity& look = body->Child(i);
    if (!look.ActiveSelf()) continue;
    if (!shown.empty()) return "several";
    shown = look.Name();
  }
  return shown.empty() ? "none" : shown;
}

CharacterPlay PlayWithCharacters(const std::string& path, const std::string& input, int frames) {
  Testing::GamePlay play(path, kCharactersGame + "/input/" + input);
  World& world = play.GetWorld();

  CharacterPlay out;
  std::string scene, character, look;
  for (int i = 0; i < frames; ++i) {
    world.Step(1.f / 60.f);
    if (world.ActiveSceneName() != scene) {
      out.story.push_back("scene " + (scene = world.ActiveSceneName()));
      look.clear();
    }
    if (const CharacterManager* characters = CharacterManager::Ready()) {
      const std::string now = std::to_string(characters->_CharacterData._CurrentCharacterIndex);
      if (now != character) out.story.push_back("character " + (character = now));
    }
    if (const std::string now = LookShown(world); !now.empty() && now != look)
      out.story.push_back("look " + (look = now));
  }
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  const std::string saved = Storage::Folder() + "/GameData.json";
  if (std::filesystem::exists(saved))
    out.saved = FromJson<GameManagerData>(Testing::TempFolder::Read(saved), saved);
  return out;
}

TEST(RpgCharactersScenarioTest, TheRangerBoughtOnTheChoiceIsSavedAndShownAtTheNextStart) {
  std::string summaries[2], nexts[2];
  for (int attempt = 0; attempt < 2; ++attempt) {
    Testing::TempFolder data;
    const CharacterPlay campaign =
        PlayWithCharacters(kCharactersGame + "/scenes/village.json", "campaign.input", 3010);
    ASSERT_EQ(campaign.faults, 0u);
    ASSERT_GE(campaign.saved._Coin, 5);  // enough for the ranger

    const CharacterPlay chosen = PlayWithCharacters(kCharactersGame, "characters.input", 700);
    // The knight until the mage is looked at; the ranger once bought, in both scenes.
    EXPECT_THAT(chosen.story, ElementsAre("scene Title", "scene Levels", "scene W0", "character 0",
                                          "look Knight", "character 2", "look Mage", "character 1",
                                          "look Ranger", "scene W1", "look Ranger"));
    EXPECT_EQ(chosen.faults, 0u);
    EXPECT_EQ(
        chosen.saved.GetExtraData("CharacterManager"),
        R"({"_CurrentCharacterIndex":1,"_CharactersUnlock":[true,true,false,false,false,false,false,false,false,false,false]})");
    EXPECT_EQ(chosen.saved._Coin, campaign.saved._Coin - 5);
    EXPECT_EQ(chosen.saved.GetExtraData("QuestManager"),
              campaign.saved.GetExtraData("QuestManager"));
    summaries[attempt] = chosen.summary;

    // The next start reads the choice back: the hero is the ranger from its first shown frame.
    const CharacterPlay next = PlayWithCharacters(kCharactersGame, "title.input", 340);
    EXPECT_THAT(next.story, ElementsAre("scene Title", "scene Levels", "scene W0", "character 1",
                                        "look Ranger"));
    EXPECT_EQ(next.faults, 0u);
    EXPECT_EQ(next.saved.GetExtraData("CharacterManager"),
              chosen.saved.GetExtraData("CharacterManager"));
    nexts[attempt] = next.summary;
  }
  EXPECT_EQ(summaries[1], summaries[0]);
  EXPECT_EQ(nexts[1], nexts[0]);
}

}  // namespace
}  // namespace Velmora
