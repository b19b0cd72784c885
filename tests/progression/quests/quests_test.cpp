// Quests: the saved step and a damaged section, the typewriter's timing and the way back to play
// after the last line, a giver's conversation opened once per approach, a step completed by its
// conversation with the reward given once, the markers and the side panel.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "host/storage/temp_folder.h"
#include "velmora/combat/character/player.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/text.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/progression/levels/reward_manager.h"
#include "velmora/progression/quests/quest_agent.h"
#include "velmora/progression/quests/quest_manager.h"
#include "velmora/progression/quests/quest_manager_ui.h"
#include "velmora/progression/quests/quest_markers.h"
#include "velmora/progression/screens/game_manager_ui.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

using ScreenState = GameManagerUi::GameManagerUiState;
using Conversation = QuestManager::QuestClass;

// Fills in only the speaker and the lines. The quest flag, title, reward and completion flag keep
// their defaults until the caller sets them.
Conversation Talk(QuestAgentNameEnum agent, std::vector<std::string> lines) {
  Conversation c;
  c._Agent = agent;
  c._Dialogs = std::move(lines);
  return c;
}

// Step 0: Harry gives "Goblins" and a Sword on accepting; the Farmer, met under way, completes it
// and gives Gold. Step 1: Harry gives "Home".
class QuestsTest : public ::testing::Test {
 protected:
  QuestsTest() {
    // Halfway between the two agents that are placed at x=0 and x=100, so no conversation opens
    // while the stage is being set up.
    hero = &Testing::MakeCharacter<Player>(t, "Hero", 100, {50, 0, 0});
    game._Player = *hero;
    Conversation give = Talk(QuestAgentNameEnum::Harry, {"Hello hero", "Kill them"});
    give._IsQuest = true;
    give._QuestTitle = "Goblins";
    give._Reward = "Sword";
    Conversation done = Talk(QuestAgentNameEnum::Farmer, {"Thanks"});
    done._CompleteCurrentQuestWhenMeet = true;
    done._Reward = "Gold";
    Conversation next = Talk(QuestAgentNameEnum::Harry, {"Go home"});
    next._IsQuest = true;
    next._QuestTitle = "Home";
    QuestManager::QuestPerentClass step0, step1;
    step0._Conversations = {give, done};
    step1._Conversations = {next};
    questList = {step0, step1};
  }
  // The manager stays off until it has its quest list, because reading the saved step checks it
  // against the length of the chain. No frame is run here, so the caller has to step before
  // looking at the data.
  QuestManager& MakeQuests(const std::string& section = "") {
    if (!section.empty()) game._Data.SetExtraData("QuestManager", section);
    Entity& e = t.Make("Quests");
    e.SetActive(false);
    auto& quests = e.AddComponent<QuestManager>();
    quests._QuestList = questList;
    e.SetActive(true);
    return quests;
  }
  QuestManagerUi& MakePanel() {
    auto& panel = t.MakeWith<QuestManagerUi>("Panel");
    Entity& p = panel.GetEntity();
    panel._NextButton = t.MakeWith<Button>("Next", &p);
    panel._AcceptQuestButton = t.MakeWith<Button>("Accept", &p);
    panel._CancelQuestButton = t.MakeWith<Button>("Cancel", &p);
    panel._AgentName = t.MakeWith<Text>("Agent", &p);
    panel._QuestDialog = t.MakeWith<Text>("Dialog", &p);
    panel._QuestTitleText = t.MakeWith<Text>("Title", &p);
    panel._QuestComplete = t.MakeWith<Image>("Complete", &p);
    panel._QuestProcess = t.MakeWith<Image>("Process", &p);
    return panel;
  }
  QuestAgent& MakeAgent(QuestAgentNameEnum name, Vector3 at) {
    auto& agent = t.MakeWith<QuestAgent>("Agent");
    agent._Agent = name;
    agent.GetTransform().SetPosition(at);
    // Agents react only to a hero near them while they are in view, and nothing is drawn here, so
    // the test reports it.
    HookCaller::BecameVisible(agent);
    return agent;
  }
  // Makes every part first and then runs one frame, so each can find the others no matter which
  // was made first. It starts a fresh game: step 0, not yet accepted.
  void Stage() {
    quests = &MakeQuests();
    rewards = &t.MakeWith<RewardManager>("Rewards");
    screen = &t.MakeWith<GameManagerUi>("Screen");
    panel = &MakePanel();
    harry = &MakeAgent(QuestAgentNameEnum::Harry, {0, 0, 0});
    farmer = &MakeAgent(QuestAgentNameEnum::Farmer, {100, 0, 0});
    t.Step();
  }
  // The step matters as much as the move: agents notice the hero coming or leaving during a frame,
  // so two moves without one between them would look like a single move.
  void Walk(Vector3 to) {
    hero->GetTransform().SetPosition(to);
    t.Step();
  }
  // Presses Next until the conversation has been read to its end.
  void ReadToEnd() {
    for (int i = 0; i < 10 && !panel->_AcceptQuestButton->GetEntity().ActiveSelf() &&
                    screen->GameState() == ScreenState::CinamaticState;
         ++i) {
      panel->_NextButton->Click();
      t.Step();
    }
  }

  Testing::TempFolder storage;
  // Sixty frames a second, which the typewriter test relies on when it counts frames.
  TestWorld t{1, 1.f / 60};
  GameManager& game = t.MakeWith<GameManager>("GameManager");
  Player* hero = nullptr;
  std::vector<QuestManager::QuestPerentClass> questList;
  QuestManager* quests = nullptr;
  RewardManager* rewards = nullptr;
  GameManagerUi* screen = nullptr;
  QuestManagerUi* panel = nullptr;
  QuestAgent* harry = nullptr;
  QuestAgent* farmer = nullptr;
};

TEST_F(QuestsTest, TheStepAndStateAreSavedAndReadBack) {
  // State 1 in the saved text is Start and 0 is Idle.
  QuestManager& q = MakeQuests(R"({"_CurrentQuestIndex":1,"_QuestState":1})");
  t.Step();
  ASSERT_TRUE(q._init);
  EXPECT_EQ(q._QuestData._CurrentQuestIndex, 1);
  EXPECT_EQ(q.Get_QuestState(), QuestStateEnum::Start);
  q.CompleteCurrentQuest();
  game._BeforSave.Invoke();
  // Completing the last step moves the index to 2, one past the end of a two-step chain. That
  // value is valid and means that no quest is left.
  EXPECT_EQ(game._Data.GetExtraData("QuestManager"), R"({"_CurrentQuestIndex":2,"_QuestState":0})");
}

TEST_F(QuestsTest, ADamagedSectionIsLoggedAndReadWithinTheChain) {
  struct Case {
    const char* section;
    int index;
  };
  // In order: unreadable text starts again at 0; -3 is raised to 0; 99 is lowered to 2, the end of
  // the chain; a good index with the unknown state 7 keeps the index. The state is Idle in each
  // case, even where the saved state 1 was valid but the index was not.
  for (const Case& c : {Case{"[1,2", 0}, Case{R"({"_CurrentQuestIndex":-3,"_QuestState":1})", 0},
                        Case{R"({"_CurrentQuestIndex":99,"_QuestState":1})", 2},
                        Case{R"({"_CurrentQuestIndex":1,"_QuestState":7})", 1}}) {
    SCOPED_TRACE(c.section);
    TestWorld w{1, 1.f / 60};
    auto& g = w.MakeWith<GameManager>("GameManager");
    g._Data.SetExtraData("QuestManager", c.section);
    Entity& e = w.Make("Quests");
    e.SetActive(false);
    auto& q = e.AddComponent<QuestManager>();
    q._QuestList = questList;
    e.SetActive(true);
    w.Step();
    ASSERT_TRUE(q._init);
    EXPECT_EQ(q._QuestData._CurrentQuestIndex, c.index);
    EXPECT_EQ(q.Get_QuestState(), QuestStateEnum::Idle);
    // Harry speaks in steps 0 and 1, so he has a conversation for those; at index 2 the chain is
    // over and the result is null.
    EXPECT_EQ(q.GetCurrentQuestDataOfAgent(QuestAgentNameEnum::Harry) != nullptr, c.index < 2);
    EXPECT_FALSE(w.LogLines().empty());
  }
}

TEST_F(QuestsTest, ALineOfTenCharactersTakesAtLeastTwentyFramesToTypeOut) {
  Stage();
  panel->SetQuestDialogs(Talk(QuestAgentNameEnum::Christoper, {"0123456789"}));
  EXPECT_EQ(panel->_AgentName->text, "Christoper");
  int frames = 0;
  // The limit of 100 frames ends the loop if the text never completes, so the test fails instead
  // of hanging.
  while (panel->_QuestDialog->text.size() < 10 && frames < 100) {
    t.Step();
    ++frames;
  }
  EXPECT_EQ(panel->_QuestDialog->text, "0123456789");
  // Ten characters at two frames each make 20. One more frame is allowed for where the first
  // character falls.
  EXPECT_GE(frames, 20);
  EXPECT_LE(frames, 21);
}

TEST_F(QuestsTest, TheGiverOpensOnceAnApproachAndAcceptingStartsTheQuestWithItsReward) {
  Stage();
  // Five away from Harry is near enough to open his conversation within the same frame.
  Walk({5, 0, 0});
  EXPECT_EQ(screen->GameState(), ScreenState::CinamaticState);
  EXPECT_EQ(panel->_AgentName->text, "Harry");
  EXPECT_FALSE(panel->_AcceptQuestButton->GetEntity().ActiveSelf());
  panel->_NextButton->Click();
  // Lines count from 0, so this is the second and last one. The next press has no further line to
  // show and brings up the offer instead.
  EXPECT_EQ(panel->CurrentLine(), 1);
  panel->_NextButton->Click();  // the last line: the quest is offered
  EXPECT_TRUE(panel->_AcceptQuestButton->GetEntity().ActiveSelf());
  // The button still works while the offer is shown, and each press reaches the end of the
  // conversation again. The queue must keep a single Sword.
  panel->_NextButton->Click();  // again and again: the reward is given once
  panel->_NextButton->Click();
  EXPECT_EQ(rewards->RewardQue, std::vector<std::string>{"Sword"});
  panel->_AcceptQuestButton->Click();
  EXPECT_EQ(screen->GameState(), ScreenState::GameState);
  EXPECT_EQ(quests->Get_QuestState(), QuestStateEnum::Start);

  t.Step(5);  // staying near opens nothing more
  EXPECT_EQ(screen->GameState(), ScreenState::GameState);
  // Leaving is what allows the next opening. The frame spent at a distance of 20 lets Harry notice
  // it; the quest already being under way does not keep him silent.
  Walk({20, 0, 0});
  Walk({5, 0, 0});
  EXPECT_EQ(screen->GameState(), ScreenState::CinamaticState);  // a new approach opens it again
}

TEST_F(QuestsTest, TheDestinationCompletesTheStepOnlyUnderWayAndOnce) {
  Stage();
  // His conversation completes a step, so it must not open while the quest is still Idle, however
  // close the hero comes.
  Walk({100, 0, 3});  // the farmer, before the quest was accepted: silent
  EXPECT_EQ(screen->GameState(), ScreenState::GameState);
  // Moves away from both agents, so that the second visit counts as a new approach.
  Walk({50, 0, 50});
  // Sets the state directly instead of going through Harry's conversation, so no Sword is queued
  // and the queue below holds Gold alone.
  quests->Set_QuestState(QuestStateEnum::Start);
  t.Step();
  Walk({100, 0, 3});
  ASSERT_EQ(screen->GameState(), ScreenState::CinamaticState);
  panel->_NextButton->Click();
  // The farmer has one line, so the first press already ended the conversation. Further presses
  // must not complete another step or add a second Gold; the index has to stay at 1.
  panel->_NextButton->Click();
  panel->_NextButton->Click();
  EXPECT_EQ(quests->_QuestData._CurrentQuestIndex, 1);
  EXPECT_EQ(quests->Get_QuestState(), QuestStateEnum::Idle);
  EXPECT_EQ(rewards->RewardQue, std::vector<std::string>{"Gold"});
  EXPECT_EQ(screen->GameState(), ScreenState::GameState);
}

TEST_F(QuestsTest, MarkersAndTheSidePanelFollowTheChain) {
  // The markers are made before the stage, so before the quest manager exists, and have to cope
  // with finding it later.
  auto marker = [&](int index, QuestStateEnum state) -> ActiveEntityIfCurrentQuestIndex& {
    auto& m = t.MakeWith<ActiveEntityIfCurrentQuestIndex>("Marker");
    m._QuestIndex = index;
    m._State = state;
    return m;
  };
  auto& idle0 = marker(0, QuestStateEnum::Idle);
  auto& start0 = marker(0, QuestStateEnum::Start);
  // This marker and the next switch a separate object, while the ones above switch their own
  // entity on and off.
  auto& started = t.MakeWith<ActiveEntityIfQuestStarted>("Started");
  started._QuestIndex = 0;
  started._Object = t.Make("Flag");
  auto& completed = t.MakeWith<ActiveEntityIfQuestCompeted>("Completed");
  completed._QuestIndex = 0;
  completed._Object = t.Make("Cup");
  Stage();  // a fresh game at step 0
  t.Step();
  EXPECT_TRUE(idle0.GetEntity().ActiveSelf());
  EXPECT_FALSE(start0.GetEntity().ActiveSelf());
  EXPECT_FALSE(started._Object->ActiveSelf());
  EXPECT_FALSE(completed._Object->ActiveSelf());
  EXPECT_EQ(panel->_QuestTitleText->text, "");
  EXPECT_FALSE(panel->_QuestComplete->GetEntity().ActiveSelf());
  EXPECT_FALSE(panel->_QuestProcess->GetEntity().ActiveSelf());

  quests->Set_QuestState(QuestStateEnum::Start);
  t.Step();
  // The index is still 0 and only the state has changed: a marker of this kind needs both to
  // match.
  EXPECT_FALSE(idle0.GetEntity().ActiveSelf());
  EXPECT_TRUE(start0.GetEntity().ActiveSelf());
  EXPECT_TRUE(started._Object->ActiveSelf());
  EXPECT_EQ(panel->_QuestTitleText->text, "Goblins");
  EXPECT_TRUE(panel->_QuestProcess->GetEntity().ActiveSelf());

  quests->CompleteCurrentQuest();
  t.Step();
  EXPECT_FALSE(start0.GetEntity().ActiveSelf());
  // Started also covers quests already finished, so the flag stays while the cup joins it. The
  // marker for step 0 in Start goes off, because the chain is now at step 1.
  EXPECT_TRUE(started._Object->ActiveSelf());
  EXPECT_TRUE(completed._Object->ActiveSelf());
  // Step 1 is Idle and has not been accepted, so the panel goes on showing the finished quest with
  // its complete sign. "Home" would appear only once that quest starts.
  EXPECT_EQ(panel->_QuestTitleText->text, "Goblins");
  EXPECT_TRUE(panel->_QuestComplete->GetEntity().ActiveSelf());
  EXPECT_FALSE(panel->_QuestProcess->GetEntity().ActiveSelf());
}

TEST_F(QuestsTest, MarkersOfAnySceneLoadedLaterFollowTheStep) {
  Stage();
  t->RegisterScene("Arena", [](World& w, Scene&) {
    w.CreateEntity("Idle0").AddComponent<ActiveEntityIfCurrentQuestIndex>()._QuestIndex = 0;
    auto& other = w.CreateEntity("Idle1").AddComponent<ActiveEntityIfCurrentQuestIndex>();
    other._QuestIndex = 1;
  });
  // The markers of the new scene take the step from these two, so they must survive the load. The
  // hero, agents and panel are not needed and may go with the old scene.
  t->KeepAlive(quests->GetEntity());
  t->KeepAlive(game.GetEntity());
  ASSERT_TRUE(t->LoadSceneNow("Arena"));
  t.Step();
  // Markers that are switched off have to be included, since Idle1 is expected to be off and would
  // otherwise go unchecked.
  for (auto* marker : t->FindAll<ActiveEntityIfCurrentQuestIndex>(true)) {
    EXPECT_EQ(marker->GetEntity().ActiveSelf(), marker->GetEntity().Name() == "Idle0");
  }
}

TEST_F(QuestsTest, ACompleterComponentCompletesTheStepAtItsMoment) {
  Stage();
  Entity& e = t.Make("Goal");
  // Off while the flag is set, because switching on is the very moment being tested; an active
  // entity would have passed it already.
  e.SetActive(false);
  e.AddComponent<CompleteCurrentQuest>()._OnEnable = true;
  e.SetActive(true);
  // Checked without a frame in between. The quest was never accepted, so this component completes
  // the step from Idle as well, unlike the farmer's conversation.
  EXPECT_EQ(quests->_QuestData._CurrentQuestIndex, 1);
}

}  // namespace
}  // namespace Velmora
