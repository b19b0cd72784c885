// The campaign's goals in the arena: kills counted only from when their step is under way, a place
// reached only by the hero and only at its step, and the next step started when asked.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "host/storage/temp_folder.h"
#include "velmora/combat/character/player.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/progression/quests/quest_manager.h"
#include "velmora/samples/story/quest_goal.h"

namespace Velmora {
namespace {

using Testing::TestWorld;
using QuestState = QuestManager::QuestStateEnum;

struct GoalStage {
  Testing::TempFolder storage;
  TestWorld t{1, 1.f / 60};
  GameManager& game = t.MakeWith<GameManager>("GameManager");
  Player& hero = Testing::MakeCharacter<Player>(t, "Hero", 100, {0, 0, 0});
  QuestManager* quests = nullptr;
  int reached = 0;

  GoalStage() {
    game._Player = hero;
    Entity& e = t.Make("Quests");
    e.SetActive(false);
    quests = &e.AddComponent<QuestManager>();
    quests->_QuestList.resize(3);  // three steps, each with nothing to say
    e.SetActive(true);
    t.Step();
  }
  QuestGoal& Goal(int step, int kills, bool startNext) {
    auto& goal = t.MakeWith<QuestGoal>("Goal");
    goal._QuestIndex = step;
    goal._KillsNeeded = kills;
    goal._StartNext = startNext;
    goal._OnReached.AddListener([this] { ++reached; });
    return goal;
  }
  std::pair<int, QuestState> Step() const {
    return {quests->_QuestData._CurrentQuestIndex, quests->Get_QuestState()};
  }
};

TEST(QuestGoalTest, KillsCountFromTheStepsStartAndFinishItOnce) {
  GoalStage s;
  QuestGoal& hunt = s.Goal(0, 3, true);
  hunt._Kills.FloatValue = 5;  // kills before the hunt was taken
  s.t.Step(2);
  EXPECT_EQ(s.Step(), std::make_pair(0, QuestState::Idle));
  s.quests->Set_QuestState(QuestState::Start);
  s.t.Step();
  hunt._Kills.FloatValue = 7;
  s.t.Step();
  EXPECT_EQ(s.reached, 0);  // two of three
  hunt._Kills.FloatValue = 8;
  s.t.Step();
  EXPECT_EQ(s.reached, 1);
  EXPECT_EQ(s.Step(), std::make_pair(1, QuestState::Start));  // the next step needs no giver
  hunt._Kills.FloatValue = 20;
  s.t.Step(2);
  EXPECT_EQ(s.reached, 1);
  EXPECT_EQ(s.Step(), std::make_pair(1, QuestState::Start));
}

TEST(QuestGoalTest, APlaceIsReachedByTheHeroAtItsStepOnly) {
  GoalStage s;
  QuestGoal& shrine = s.Goal(1, 0, false);
  Entity& goblin = s.t.Make("Goblin");
  HookCaller::TriggerEnter3D(shrine, s.hero.GetEntity());  // step 0: not yet
  s.quests->CompleteCurrentQuest();
  HookCaller::TriggerEnter3D(shrine, s.hero.GetEntity());  // step 1, not taken
  s.quests->Set_QuestState(QuestState::Start);
  HookCaller::TriggerEnter3D(shrine, goblin);
  EXPECT_EQ(s.reached, 0);
  HookCaller::TriggerEnter3D(shrine, s.hero.GetEntity());
  EXPECT_EQ(s.reached, 1);
  EXPECT_EQ(s.Step(), std::make_pair(2, QuestState::Idle));
  EXPECT_TRUE(s.t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
