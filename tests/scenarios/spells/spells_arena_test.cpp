// The spells sample played from its recorded input: casts in all three slots, kills, picks up a
// skill item into a slot and the dropped one into another, and unlocks a talent. The saved record
// then holds the new skills and the talent, nothing faults, every run ends the same way, and a new
// start reads the skills and the talent back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "support/play_summary.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/game/game_manager_data.h"
#include "velmora/core/save/save_load.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/heroes/spellmaster/top_down_rpg_player_spell_master.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/input/input.h"
#include "velmora/host/scene/entity.h"
#include "velmora/host/scene/world.h"
#include "velmora/progression/screens/game_manager_ui.h"
#include "velmora/progression/skills/easy_skill_gun.h"
#include "velmora/progression/skills/easy_skill_manager.h"
#include "velmora/progression/talents/talents_manager.h"

namespace Velmora {
namespace {

const std::string kSpellsGame = std::string(VELMORA_SOURCE_DIR) + "/games/spells";
// The arena itself: the sample starts on its title screen.
const std::string kSpellsArena = kSpellsGame + "/scenes/arena.json";
constexpr int kSpellsFrames = 2700;

struct SpellsOutcome {
  float kills = 0;
  int shots = 0;           // projectiles taken from the pool, ever
  std::vector<int> casts;  // frames in which each slot was being cast
  EasySkillManager::SkillDataClass book;
  TalentsManager::TalentsManagerClass talents;
  bool heroInDeath = false;  // the hero's last entered state
  bool gameOver = false;     // the screen switcher shows the game-over window
  size_t faults = 0;
  std::string summary;
};

SpellsOutcome PlaySpells(const std::string& input, int frames) {
  const GameFolder game = GameFolder::Open(kSpellsArena);
  World world;
  auto files = game.Register(world);
  EXPECT_TRUE(world.LoadSceneNow(game.FirstScene()));
  EXPECT_EQ(files->LastError(), "");
  if (!input.empty()) {
    world.GetService<Input>().Replay(InputRecording::Load(kSpellsGame + "/input/" + input));
  }
  SpellsOutcome out;
  out.casts.assign(3, 0);
  for (int i = 0; i < frames; ++i) {
    world.Step(1.f / 60.f);
    const EasySkillManager* book = EasySkillManager::_Instance.TryGet();
    if (book && book->_CurrentActiveSlot >= 0 && book->_CurrentActiveSlot < 3) {
      ++out.casts[book->_CurrentActiveSlot];
    }
  }
  out.kills = AssetLibrary::Find<FloatVariable>("values/kills.json")->Value;
  out.shots = static_cast<int>(world.FindAll<EasySkillBullet>(true).size());
  if (SaveLoad::Exists("GameData")) {
    const GameManagerData record = SaveLoad::Load<GameManagerData>("GameData");
    const std::string skills = record.GetExtraData(EasySkillManager::kSectionName);
    if (!skills.empty()) out.book = FromJson<EasySkillManager::SkillDataClass>(skills);
    const std::string talents = record.GetExtraData(TalentsManager::kSectionName);
    if (!talents.empty()) out.talents = FromJson<TalentsManager::TalentsManagerClass>(talents);
  }
  if (auto* hero =
          dynamic_cast<TopDownRPGPlayerSpellMaster*>(GameManager::_Instance->_Player.TryGet())) {
    out.heroInDeath = hero->_machine.EnteredState() == &hero->_Death;
  }
  out.gameOver =
      GameManagerUi::_Instance->GameState() == GameManagerUi::GameManagerUiState::GameOverState;
  out.faults = world.GetLog().FaultCount();
  out.summary = Testing::PlaySummary(world);
  return out;
}

TEST(SpellsScenarioTest, TheHeroCastsKillsSwapsSkillsAndUnlocksATalentTheSameWayEveryRun) {
  SpellsOutcome first;
  {
    Testing::TempFolder data;
    first = PlaySpells("arena.input", kSpellsFrames);
  }
  for (int slot = 0; slot < 3; ++slot) EXPECT_GT(first.casts[slot], 0) << "slot " << slot;
  EXPECT_GE(first.kills, 1);
  EXPECT_GE(first.shots, 2);
  // The blast lying near the start went into the second slot, and the pistol it replaced, dropped
  // near the hero, into the empty third.
  EXPECT_EQ(first.book._Slot1._Name, "Star Burst");
  EXPECT_EQ(first.book._Slot1._PresetIndex, 2);
  EXPECT_EQ(first.book._Slot2._Name, "Pistal");
  EXPECT_EQ(first.book._Slot2._PresetIndex, 1);
  ASSERT_FALSE(first.talents._Tallents.empty());
  EXPECT_TRUE(first.talents._Tallents[0]._Unlocked);
  EXPECT_EQ(first.faults, 0u);

  SpellsOutcome second;
  {
    Testing::TempFolder data;
    second = PlaySpells("arena.input", kSpellsFrames);
  }
  EXPECT_EQ(second.summary, first.summary);
  EXPECT_EQ(second.casts, first.casts);
  EXPECT_EQ(second.kills, first.kills);
}

TEST(SpellsScenarioTest, TheHeroStandingAmongTheGoblinsDiesIntoItsDeathStateAndTheGameIsOver) {
  SpellsOutcome first, second;
  {
    Testing::TempFolder data;
    first = PlaySpells("last_stand.input", 3600);
  }
  {
    Testing::TempFolder data;
    second = PlaySpells("last_stand.input", 3600);
  }
  EXPECT_TRUE(first.heroInDeath);
  EXPECT_TRUE(first.gameOver);
  EXPECT_EQ(first.faults, 0u);
  EXPECT_EQ(second.summary, first.summary);
}

TEST(SpellsScenarioTest, ARestartReadsTheSwappedSkillsAndTheTalentBack) {
  Testing::TempFolder data;
  PlaySpells("arena.input", kSpellsFrames);
  const GameFolder game = GameFolder::Open(kSpellsArena);
  World world;
  auto files = game.Register(world);
  ASSERT_TRUE(world.LoadSceneNow(game.FirstScene()));
  for (int i = 0; i < 5; ++i) world.Step(1.f / 60.f);
  const EasySkillManager& book = *EasySkillManager::_Instance;
  ASSERT_TRUE(book._init);
  EXPECT_EQ(book._Data._Slot1._Name, "Star Burst");
  EXPECT_EQ(book._Data._Slot2._Name, "Pistal");
  const TalentsManager& talents = *TalentsManager::_Instance;
  ASSERT_TRUE(talents.IsLoaded());
  EXPECT_TRUE(talents.IsUnlocked(0));
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

}  // namespace
}  // namespace Velmora
