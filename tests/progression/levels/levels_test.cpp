// Levels and rewards: the saved level index and a damaged section, the completion triggers and
// the index, the level's child, spawn points and doors between two scenes, and the reward queue
// shown and accepted one reward at a time.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "host/storage/temp_folder.h"
#include "velmora/combat/character/player.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/progression/levels/level_choice.h"
#include "velmora/progression/levels/level_completion.h"
#include "velmora/progression/levels/level_dore.h"
#include "velmora/progression/levels/level_manager.h"
#include "velmora/progression/levels/level_spawn.h"
#include "velmora/progression/levels/reward_manager.h"
#include "velmora/progression/levels/reward_manager_ui.h"
#include "velmora/progression/screens/game_manager_ui.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

using ScreenState = GameManagerUi::GameManagerUiState;

// The hero is parked at x=50 and registered with the game manager, so a test that needs it near
// something must move it there or call a hook with it. Members initialise in declaration order
// before the constructor body runs, which is why the body can already use both the world and the
// game manager.
class LevelsTest : public ::testing::Test {
 protected:
  LevelsTest() {
    hero = &Testing::MakeCharacter<Player>(t, "Hero", 100, {50, 0, 0});
    game._Player = *hero;
  }
  // The section is stored before the manager is made, because the manager looks for it while
  // starting up. The step then lets that start-up happen, so callers get a manager that has
  // already read its data. An empty argument stores nothing and stands for a fresh game.
  LevelManager& MakeLevels(const std::string& section = "") {
    if (!section.empty()) game._Data.SetExtraData("Levels", section);
    auto& levels = t.MakeWith<LevelManager>("Levels");
    t.Step();
    return levels;
  }

  // Declared first, so the folder is in place before the world and the game manager are built and
  // is removed only after both are gone.
  Testing::TempFolder storage;
  TestWorld t{1, 0.0625f};
  // Made inside the world, so this line has to stay below it.
  GameManager& game = t.MakeWith<GameManager>("GameManager");
  Player* hero = nullptr;
};

TEST_F(LevelsTest, TheLevelIndexIsSavedAndReadBack) {
  LevelManager& levels = MakeLevels();
  ASSERT_TRUE(levels._init);
  EXPECT_EQ(levels._LevelData._CurrentLevlIndex, 0);
  // The index moves on by one, from 0 to 1; the argument 7 does not end up in it.
  t.MakeWith<SetCurrentLevelIndex>("Next").SetNextLevel(7);
  // Raising the event by hand makes the manager write its section into the game's data, which the
  // next line reads as text.
  game._BeforSave.Invoke();
  EXPECT_EQ(game._Data.GetExtraData("Levels"), R"({"_CurrentLevlIndex":1})");

  // The second world shares nothing with the first except the section's text, so an index of 1
  // there can only have come from what was saved.
  TestWorld next{1, 0.0625f};
  auto& nextGame = next.MakeWith<GameManager>("GameManager");
  nextGame._Data.SetExtraData("Levels", game._Data.GetExtraData("Levels"));
  auto& nextLevels = next.MakeWith<LevelManager>("Levels");
  next.Step();
  EXPECT_EQ(nextLevels._LevelData._CurrentLevlIndex, 1);
}

TEST_F(LevelsTest, ADamagedSectionIsLoggedKeptAsideAndStartsAtLevel0) {
  // The three sections fail at different points: text that does not parse, a value of the wrong
  // type, and a number that parses but lies below the first level. All must end at index 0 with
  // the manager initialised.
  for (const char* section :
       {"{not json", R"({"_CurrentLevlIndex":"x"})", R"({"_CurrentLevlIndex":-4})"}) {
    SCOPED_TRACE(section);
    // Every case gets a world of its own, so the log lines checked below belong to that section
    // alone.
    TestWorld w{1, 0.0625f};
    auto& g = w.MakeWith<GameManager>("GameManager");
    g._Data.SetExtraData("Levels", section);
    auto& levels = w.MakeWith<LevelManager>("Levels");
    w.Step();
    ASSERT_TRUE(levels._init);
    EXPECT_EQ(levels._LevelData._CurrentLevlIndex, 0);
    EXPECT_FALSE(w.LogLines().empty());
    // Damaged data is an expected situation: it leaves a log line but must not count as a fault of
    // the world.
    EXPECT_TRUE(w.Faults().empty());
  }
}

// The hooks are called directly, so no colliders or physics are needed. One counter serves both
// triggers: it stays 0 for the goblin, goes to 1 with the 2D trigger and to 2 with the 3D one.
TEST_F(LevelsTest, TheCompletionTriggersActOnTheHeroOnly) {
  LevelManager& levels = MakeLevels();
  auto& windows = t.MakeWith<WindowManagerUi>("Windows");
  auto& trigger2D = t.MakeWith<GameCompleteTrigger2D>("Finish2D");
  int completed = 0;
  trigger2D._OnComplete.AddListener([&] { ++completed; });
  Entity& goblin = t.Make("Goblin");
  HookCaller::TriggerEnter2D(trigger2D, goblin);
  EXPECT_EQ(completed, 0);
  HookCaller::TriggerEnter2D(trigger2D, hero->GetEntity());
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(levels._LevelData._CurrentLevlIndex, 1);
  EXPECT_EQ(windows._CurrentWindow, WindowManagerUi::WindowTypeEnum::LevelCompleteWindow);

  // The 3D trigger loads this scene by name, so it has to be registered before the hook is called.
  // It can be empty, since only the active scene's name is checked.
  t->RegisterScene("Levels", [](World&, Scene&) {});
  auto& trigger3D = t.MakeWith<GameCompleteTrigger3D>("Finish3D");
  trigger3D._OnComplete.AddListener([&] { ++completed; });
  HookCaller::TriggerEnter3D(trigger3D, hero->GetEntity());
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(levels._LevelData._CurrentLevlIndex, 1);  // the 3D trigger only leaves the level
  // The scene change is looked for after a frame has passed, not straight after the hook.
  t.Step();
  EXPECT_EQ(t->ActiveSceneName(), "Levels");
}

// With three children the last valid position is 2, so the saved index is capped there: 0 shows A,
// 1 shows B, and 5 becomes min(5, 2) = 2 and shows C. Exactly one child is on in each case.
TEST_F(LevelsTest, TheLevelsChildIsShownAndALaterLevelShowsTheLast) {
  for (int index : {0, 1, 5}) {
    SCOPED_TRACE(index);
    TestWorld w{1, 0.0625f};
    auto& g = w.MakeWith<GameManager>("GameManager");
    g._Data.SetExtraData("Levels", "{\"_CurrentLevlIndex\":" + std::to_string(index) + "}");
    w.MakeWith<LevelManager>("Levels");
    auto& chooser = w.MakeWith<ActiveSelectedLevelObjecChild>("Maps");
    // The children are added after the chooser, so the right one can only be picked in the frames
    // that follow.
    for (const char* name : {"A", "B", "C"}) w.Make(name, &chooser.GetEntity());
    w.Step(2);
    const int shown = std::min(index, 2);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(chooser.GetEntity().Child(i).ActiveSelf(), i == shown) << i;
    }
  }
}

TEST_F(LevelsTest, SpawnPointsPlaceTheHeroOnceAndANewHeroAgain) {
  auto& once = t.MakeWith<SetPlayerSpawnPosition>("Spawn");
  // The position is set after the component was made and still counts, because the hero is placed
  // during the step.
  once.GetTransform().SetPosition({3, 0, 4});
  t.Step();
  EXPECT_EQ(hero->GetTransform().Position(), Vector3(3, 0, 4));
  // Moving the hero away shows that the placing is not repeated every frame; otherwise the next
  // step would pull it back to (3, 0, 4).
  hero->GetTransform().SetPosition({9, 0, 9});
  t.Step();
  EXPECT_EQ(hero->GetTransform().Position(), Vector3(9, 0, 9));
  Player& second = Testing::MakeCharacter<Player>(t, "Hero2", 100);
  // Being placed once is tied to the hero, not to the spawn point: a different player in the game
  // manager is placed again by the same component.
  game._Player = second;
  t.Step();
  EXPECT_EQ(second.GetTransform().Position(), Vector3(3, 0, 4));

  // The older spawn point is still in the world but has already dealt with this hero, so it does
  // not compete and the new one decides the position.
  auto& arrival = t.MakeWith<LevelPlayerSpawnPos>("Arrival");
  arrival.GetTransform().SetPosition({-2, 0, 0});
  t.Step();
  EXPECT_EQ(second.GetTransform().Position(), Vector3(-2, 0, 0));
  EXPECT_TRUE(t.Faults().empty());  // no frames and no renderer: nothing to play
}

TEST(LevelDoreTest, ADoorLeadsFromEitherOfItsScenesToTheOther) {
  using Dore = LevelDore::DoreEnum;
  EXPECT_EQ(LevelDore::TargetScene(Dore::W1_1_W2_0, "W1"), "W2");
  EXPECT_EQ(LevelDore::TargetScene(Dore::W1_1_W2_0, "W2"), "W1");
  // A scene that is neither side of the door leads to the first scene in the door's name, here W0.
  EXPECT_EQ(LevelDore::TargetScene(Dore::W0_0_W1_0, "Elsewhere"), "W0");
  EXPECT_EQ(LevelDore::TargetScene(Dore::None, "W1"), "");
}

// Two scenes joined by a door, each with a spawn point next to its side of the door.
TEST_F(LevelsTest, WalkingThroughADoorLoadsTheOtherSceneAndTheLockedArrivalDoorWaits) {
  // Both scenes get the same layout, with the door at the origin and the spawn point 2 away, so
  // the trip back can repeat the same checks.
  for (const char* scene : {"W1", "W2"}) {
    t->RegisterScene(scene, [](World& w, Scene&) {
      // The spawn point comes first, so the hero is placed before the door first looks.
      w.CreateEntity("Spawn").AddComponent<SetPlayerSpawnPosition>().GetTransform().SetPosition(
          {2, 0, 0});
      Entity& door = w.CreateEntity("Door");
      door.GetTransform().SetPosition({0, 0, 0});
      auto& dore = door.AddComponent<LevelDore>();
      dore._Dore = LevelDore::DoreEnum::W1_1_W2_0;
      dore._LoopLocked = true;  // the hero arrives next to it
    });
  }
  // Loading a scene removes what belongs to the old one. The fixture holds a pointer and a
  // reference to these two, and both would dangle if they were not kept alive.
  t->KeepAlive(hero->GetEntity());
  t->KeepAlive(game.GetEntity());
  ASSERT_TRUE(t->LoadSceneNow("W1"));
  // Each scene load builds a new door, so it is looked up again at every use; a door remembered
  // from W1 would be gone in W2.
  auto door = [&] { return t->FindAll<LevelDore>()[0]; };
  // Nothing is drawn in the test, so the door is told by hand that it is in view. The door of W2
  // needs the same call after the change.
  HookCaller::BecameVisible(*door());
  t.Step(3);
  EXPECT_EQ(hero->GetTransform().Position(), Vector3(2, 0, 0));
  EXPECT_EQ(t->ActiveSceneName(), "W1");  // locked: the hero has not walked away yet
  // Walking away to a distance of 7 releases the lock; only then does coming back to a distance of
  // 1 lead through the door.
  hero->GetTransform().SetPosition({7, 0, 0});
  t.Step();
  EXPECT_FALSE(door()->_LoopLocked);
  hero->GetTransform().SetPosition({1, 0, 0});
  t.Step(2);
  EXPECT_EQ(t->ActiveSceneName(), "W2");
  HookCaller::BecameVisible(*door());
  t.Step(3);
  EXPECT_EQ(hero->GetTransform().Position(), Vector3(2, 0, 0));
  EXPECT_EQ(t->ActiveSceneName(), "W2");
  // Here 6 is already far enough to release the lock. It is not checked directly, but the return
  // to W1 below depends on it.
  hero->GetTransform().SetPosition({6, 0, 0});
  t.Step();
  hero->GetTransform().SetPosition({0, 0, 0});
  t.Step(2);
  EXPECT_EQ(t->ActiveSceneName(), "W1");
  EXPECT_TRUE(t.Faults().empty());
}

// A reward window with one child for each reward. The children's names are the link to the queue:
// a queued string shows the child of the same name, so a test can only check "Sword" and "Gold".
struct RewardStage {
  RewardStage() {
    rewards = &t.MakeWith<RewardManager>("Rewards");
    screen = &t.MakeWith<GameManagerUi>("Screen");
    window = &t.MakeWith<RewardManagerUi>("RewardWindow");
    Entity& parent = t.Make("Rewards", &window->GetEntity());
    for (const char* name : {"Sword", "Gold"}) t.Make(name, &parent);
    window->_RewardsParent = parent;
    window->_AcceptButton = t.MakeWith<Button>("Accept", &window->GetEntity());
    t.Step();
  }
  // The child is used without a check, so the name must be one of those made in the constructor.
  bool Shown(const char* name) { return window->_RewardsParent->FindChild(name)->ActiveSelf(); }
  TestWorld t{1, 0.0625f};
  RewardManager* rewards;
  GameManagerUi* screen;
  RewardManagerUi* window;
};

TEST(RewardWindowTest, QueuedRewardsAreShownAndAcceptedOneByOne) {
  RewardStage s;
  // While another state holds the screen the queue has to wait, so the two rewards added next
  // change nothing for two frames.
  s.screen->SetGameState(ScreenState::CinamaticState);  // a conversation holds the screen
  s.rewards->AddRewardItem("Sword");
  s.rewards->AddRewardItem("Gold");
  s.t.Step(2);
  EXPECT_EQ(s.screen->GameState(), ScreenState::CinamaticState);
  s.screen->SetGameState();
  s.t.Step();
  EXPECT_EQ(s.screen->GameState(), ScreenState::RewardState);
  EXPECT_TRUE(s.Shown("Sword"));
  EXPECT_FALSE(s.Shown("Gold"));
  // The window stays open for more frames to show that it does not subscribe to the button again
  // each time. With more than one listener, a single click could accept several rewards.
  s.t.Step(3);
  EXPECT_EQ(s.window->_AcceptButton->onClick.RuntimeListenerCount(), 1u);
  // Accepting takes Sword off the queue. Gold is still waiting, so the screen stays in the reward
  // state and returns to play only after the second click.
  s.window->_AcceptButton->Click();
  s.t.Step();
  EXPECT_EQ(s.screen->GameState(), ScreenState::RewardState);
  EXPECT_TRUE(s.Shown("Gold"));
  EXPECT_FALSE(s.Shown("Sword"));
  s.window->_AcceptButton->Click();
  s.t.Step();
  EXPECT_EQ(s.screen->GameState(), ScreenState::GameState);
  EXPECT_TRUE(s.rewards->RewardQue.empty());
}

TEST(RewardWindowTest, RemovingARewardTakesEveryEntryAndKeepsTheOrder) {
  RewardStage s;
  // The two neighbouring B entries matter: a loop that erases and then moves on would skip the
  // second one.
  s.rewards->RewardQue = {"A", "B", "B", "C", "B", "D"};
  s.rewards->RemoveRewardItem("B");
  EXPECT_EQ(s.rewards->RewardQue, (std::vector<std::string>{"A", "C", "D"}));
  s.rewards->RemoveRewardItem("Z");
  EXPECT_EQ(s.rewards->RewardQue.size(), 3u);
}

TEST(RewardWindowTest, DropsAreHealthOneTimeInTenAndCoinsOtherwise) {
  TestWorld t{3, 0.0625f};
  t.MakeWith<PoolManager>("Pool");
  auto& rewards = t.MakeWith<RewardManager>("Rewards");
  rewards._HealthTemplate = t->CreateEntityIn(t->TemplateStore(), "Health");
  rewards._CoinTemplate = t->CreateEntityIn(t->TemplateStore(), "Coin");
  Entity& dead = t.Make("Dead");
  dead.GetTransform().SetPosition({1, 0, 2});
  // No hero exists in this world to collect anything, so all 200 drops stay active and can be
  // counted.
  for (int i = 0; i < 200; ++i) rewards.SpawnRewardItem(dead);
  int health = 0, coins = 0;
  t->ForEachEntity(
      [&](Entity& e) {
        if (e.Name() == "Health" && e.ActiveSelf()) ++health;
        if (e.Name() == "Coin" && e.ActiveSelf()) ++coins;
      },
      false);
  EXPECT_EQ(health + coins, 202);  // with the two templates
  // One time in ten gives about 20 health drops out of 200, with a standard deviation near 4. The
  // bounds are wide around that, and the count includes the health template itself.
  EXPECT_GT(health, 5);
  EXPECT_LT(health, 40);
}

}  // namespace
}  // namespace Velmora
