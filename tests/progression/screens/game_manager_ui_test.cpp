// The game screen switcher: the window table, a repeated or empty state, the dead hero's game
// over overriding any other state, continuing, and a second switcher.
#include <gtest/gtest.h>

#include <vector>

#include "combat/character_maker.h"
#include "host/storage/temp_folder.h"
#include "velmora/audio/sound_manager.h"
#include "velmora/combat/character/combat_sides.h"
#include "velmora/combat/character/player.h"
#include "velmora/combat/effects/vfx_manager.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/progression/screens/game_manager_ui.h"

namespace Velmora {
namespace {

using ScreenState = GameManagerUi::GameManagerUiState;
using Testing::MakeCharacter;

// Drives a GameManagerUi through the frames of a test world and reads back which of five window
// entities are switched on. The stage wires up the managers, the switcher and its windows; a test
// then requests a state, steps a frame and compares On() with the expected pattern. GameState()
// gives the request at once, while the tests look at the windows and AppliedState() after the next
// step. Tests that need a hero call MakeHero(), which publishes it as the game manager's player.
struct ScreenStage {
  ScreenStage() {
    game = &t.MakeWith<GameManager>("GameManager");
    // A hurt or dying hero calls on both (with nothing to play or show here).
    t.MakeWith<SoundManager>("SoundManager");
    t.MakeWith<VfxManager>("VfxManager");
    screens = &t.MakeWith<GameManagerUi>("Screens");
    // This order fixes the meaning of the positions in windows and so in each list compared with
    // On(): 0 is play, 1 game over, 2 cinematic, 3 pause and 4 reward. A new window has to go at
    // the end, or the expected lists must change with it.
    for (const char* name : {"Game", "GameOver", "Cinamatic", "Pause", "Reward"}) {
      windows.push_back(&t.Make(name));
    }
    screens->_GameWindow = *windows[0];
    screens->_GameOverWindow = *windows[1];
    screens->_CinamaticWindow = *windows[2];
    screens->_PauseWindow = *windows[3];
    screens->_RewardWindow = *windows[4];
  }
  // The hero gets 100 health, so the 500 damage used below kills it in one blow.
  Player& MakeHero() {
    Player& hero = MakeCharacter<Player>(t, "Hero", 100);
    game->_Player = Handle<Component>(hero);
    return hero;
  }
  // Which of game, game over, cinematic, pause and reward are on.
  std::vector<bool> On() const {
    std::vector<bool> out;
    for (Entity* window : windows) out.push_back(window->ActiveSelf());
    return out;
  }

  // The folder is declared before the world, so it is created first and destroyed last: it exists
  // for the whole life of the world. The raw pointers below refer to objects made in t and are of
  // no use beyond it.
  Testing::TempFolder storage;
  Testing::TestWorld t;
  GameManager* game;
  GameManagerUi* screens;
  std::vector<Entity*> windows;
};

TEST(GameManagerUiTest, ShowsExactlyTheWindowOfTheRequestedState) {
  ScreenStage s;
  s.t.Step();  // the enable hook asked for play
  EXPECT_EQ(s.On(), (std::vector<bool>{true, false, false, false, false}));
  const struct {
    ScreenState state;
    std::vector<bool> on;
  } cases[] = {
      {ScreenState::GameOverState, {false, true, false, false, false}},
      {ScreenState::PausedState, {false, false, false, true, false}},
      {ScreenState::CinamaticState, {false, false, true, false, false}},
      {ScreenState::RewardState, {false, false, false, false, true}},
      {ScreenState::GameState, {true, false, false, false, false}},
  };
  // The rows run on from one another in the same world. Play is already applied, so it comes last
  // in the table and each row is a real change that must also switch off the window of the row
  // before.
  for (const auto& c : cases) {
    s.screens->SetGameState(c.state);
    s.t.Step();
    EXPECT_EQ(s.On(), c.on) << static_cast<int>(c.state);
    EXPECT_EQ(s.screens->AppliedState(), c.state);
  }
  s.screens->SetPauseState();
  EXPECT_EQ(s.screens->GameState(), ScreenState::PausedState);
  s.screens->SetGameState();
  EXPECT_EQ(s.screens->GameState(), ScreenState::GameState);
}

TEST(GameManagerUiTest, TheAppliedStateAgainOrNoneChangesNoWindow) {
  ScreenStage s;
  s.t.Step();
  // The pause window serves as a marker: if the switcher applied play a second time, it would turn
  // this window off again.
  s.windows[3]->SetActive(true);  // switched on by something else
  s.screens->SetGameState(ScreenState::GameState);
  s.t.Step();
  EXPECT_EQ(s.On(), (std::vector<bool>{true, false, false, true, false}));
  // Asking for none still counts as a change of the applied state, although the windows stay as
  // they were.
  s.screens->SetGameState(ScreenState::none);
  s.t.Step();
  EXPECT_EQ(s.On(), (std::vector<bool>{true, false, false, true, false}));
  EXPECT_EQ(s.screens->AppliedState(), ScreenState::none);
}

TEST(GameManagerUiTest, AnUnsetWindowIsReportedOnceAndTheOthersStillSwitch) {
  ScreenStage s;
  s.screens->_CinamaticWindow = {};
  s.t.Step(30);
  EXPECT_EQ(s.On(), (std::vector<bool>{true, false, true, false, false}));
  s.screens->SetGameState(ScreenState::RewardState);
  s.t.Step();
  EXPECT_EQ(s.On(), (std::vector<bool>{false, false, true, false, true}));
  EXPECT_EQ(s.t.Faults(), (std::vector<std::string>{
                              "Fault in GameManagerUi.OnFrame on \"Screens\": _CinamaticWindow: "
                              "missing reference: Entity",
                          }));
  EXPECT_EQ(s.t.FaultOccurrences(), 2u);  // once for each switch, not every frame
}

TEST(GameManagerUiTest, WhileTheHeroIsDeadGameOverOverridesSetGameStateTheNextFrame) {
  ScreenStage s;
  Player& hero = s.MakeHero();
  s.t.Step();
  static_cast<IHurtable&>(hero).Hurt(500);
  s.t.Step();
  EXPECT_EQ(s.On(), (std::vector<bool>{false, true, false, false, false}));

  // The override replaces the request itself and not only the windows: after one step GameState()
  // reads game over again.
  s.screens->SetGameState();
  s.t.Step();
  EXPECT_EQ(s.screens->GameState(), ScreenState::GameOverState);
  EXPECT_EQ(s.On(), (std::vector<bool>{false, true, false, false, false}));
  s.screens->SetPauseState();
  s.t.Step();
  EXPECT_EQ(s.On(), (std::vector<bool>{false, true, false, false, false}));
}

TEST(GameManagerUiTest, ContinuingRevivesTheHeroAtFullHealthAndPlayStays) {
  ScreenStage s;
  Player& hero = s.MakeHero();
  s.t.Step();
  static_cast<IHurtable&>(hero).Hurt(500);
  s.t.Step();
  ASSERT_FALSE(hero.GetEntity().ActiveSelf());

  // The revival is complete when the call returns, as the entity, the alive flag and the health
  // are checked before any step.
  s.screens->ReContinueGame();
  EXPECT_TRUE(hero.GetEntity().ActiveSelf());
  EXPECT_TRUE(hero._isAlive);
  EXPECT_EQ(hero.Health.Value(), 100);
  // Several frames are stepped because a hero still counted as dead would bring game over back on
  // the next one.
  s.t.Step(3);
  EXPECT_EQ(s.screens->GameState(), ScreenState::GameState);
  EXPECT_EQ(s.On(), (std::vector<bool>{true, false, false, false, false}));

  // A hero that stayed on through its death (DisableOnDie off) is revived the same way.
  hero.DisableOnDie = false;
  // The hero's entity stays on this time, so the revival can't depend on finding it switched off.
  static_cast<IHurtable&>(hero).Hurt(500);
  s.t.Step();
  s.screens->ReContinueGame();
  EXPECT_TRUE(hero._isAlive);
  s.t.Step();
  EXPECT_EQ(s.screens->AppliedState(), ScreenState::GameState);
}

TEST(GameManagerUiTest, ContinuingWithoutAHeroFaultsAndKeepsTheState) {
  ScreenStage s;
  s.t.Step();
  // Pause is requested first so that an unchanged state can be told from a switch to play: the
  // call has to throw before it touches the request.
  s.screens->SetPauseState();
  EXPECT_THROW(s.screens->ReContinueGame(), MissingReference);
  EXPECT_EQ(s.screens->GameState(), ScreenState::PausedState);
}

TEST(GameManagerUiTest, ASecondSwitcherDoesNotTakeTheRoleAndIsNotDestroyed) {
  ScreenStage s;
  Entity& other = s.t.Make("Other screens");
  other.AddComponent<GameManagerUi>();
  s.t.Step();
  EXPECT_EQ(GameManagerUi::_Instance.TryGet(), s.screens);
  // The camera rig's question goes to the first one too.
  EXPECT_FALSE(GameScreenState::_Role->InCinematicState());
  // No step follows this request, so the role has to answer for the cinematic state at once.
  s.screens->SetGameState(ScreenState::CinamaticState);
  EXPECT_TRUE(GameScreenState::_Role->InCinematicState());
  EXPECT_FALSE(other.IsDestroyed());
}

TEST(GameManagerUiTest, AppliesEveryStateFromItsEnableAgain) {
  ScreenStage s;
  s.t.Step();
  s.screens->SetPauseState();
  s.t.Step();
  // Switching the entity off and on within one frame runs the enable hook again, which puts the
  // request back to play. The next step must then take the pause window down, although pause was
  // the last state applied.
  s.screens->GetEntity().SetActive(false);
  s.screens->GetEntity().SetActive(true);
  EXPECT_EQ(s.screens->GameState(), ScreenState::GameState);
  s.t.Step();
  EXPECT_EQ(s.On(), (std::vector<bool>{true, false, false, false, false}));
}

}  // namespace
}  // namespace Velmora
