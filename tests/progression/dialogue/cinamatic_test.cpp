// Cinematics: a run's timing and its return to play, one run at a time per 3D trigger, a 2D
// trigger that plays once, an empty cinematic, and volumes other than the hero's ignored.
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "host/storage/temp_folder.h"
#include "velmora/combat/character/player.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/text.h"
#include "velmora/progression/dialogue/cinamatic_box_trigger.h"
#include "velmora/progression/dialogue/cinamatic_manager_ui.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/progression/screens/game_manager_ui.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

using ScreenState = GameManagerUi::GameManagerUiState;
using Window = WindowManagerUi::WindowTypeEnum;

// Plays a two-line cinematic by sending a trigger the hero's enter event and stepping the world
// until the run ends. The fixture builds the managers, screen, text box and hero that a run
// touches; Trigger then attaches the cinematic and a listener that counts endings in `ended`.
// Tests look at the text, screen state or window right after the enter event, with no step
// between, and step past the end to see play return.
class CinamaticTest : public ::testing::Test {
 protected:
  CinamaticTest() {
    hero = &Testing::MakeCharacter<Player>(t, "Hero", 100);
    game._Player = *hero;
    box._dialogBoxText = t.MakeWith<Text>("BoxText", &box.GetEntity());
    CinamaticManager::DialogPartClass part;
    part._CharacterName = CharacterNames::Elder;
    part._Dialog = {"Halt", "Goblin"};
    cinematic._DialogParts = {part};
  }
  template <class T>
  T& Trigger() {
    // The trigger gets the cinematic as it stands at this call, so a test that changes it, as the
    // empty one does, must do so first.
    auto& trigger = t.MakeWith<T>("Trigger");
    trigger._CinamaticPart = cinematic;
    trigger._OnCinamaticEnd.AddListener([this] { ++ended; });
    return trigger;
  }

  // Declared before the world, so the folder is built first and removed last. The references after
  // `t` rely on the order too, as their initialisers use it.
  Testing::TempFolder storage;
  TestWorld t{1, 0.05f};  // one letter a frame
  GameManager& game = t.MakeWith<GameManager>("GameManager");
  GameManagerUi& screen = t.MakeWith<GameManagerUi>("Screen");
  WindowManagerUi& windows = t.MakeWith<WindowManagerUi>("Windows");
  CinamaticManagerUi& box = t.MakeWith<CinamaticManagerUi>("Box");
  Player* hero = nullptr;
  CinamaticManager::CinamaticPartClass cinematic;
  int ended = 0;
};

TEST_F(CinamaticTest, LinesOfFourAndSixLettersEndSixAndAHalfSecondsLaterThenPlayReturns) {
  t.Step();
  auto& trigger = Trigger<CinamaticBoxTrigger3D>();
  HookCaller::TriggerEnter3D(trigger, hero->GetEntity());
  EXPECT_EQ(screen.GameState(), ScreenState::CinamaticState);
  EXPECT_EQ(box._dialogBoxText->text, "H");
  t.Step(3);
  EXPECT_EQ(box._dialogBoxText->text, "Halt");
  t.StepSeconds(2.5f);
  EXPECT_EQ(box._dialogBoxText->text, "Halt");  // held for 3 s
  t.StepSeconds(0.9f);                          // 3.55 s: the second line types
  EXPECT_EQ(box._dialogBoxText->text.substr(0, 2), "Go");
  // 3 + 50 + 18 steps of 0.05 s so far. The end is due at 6.5 s: four letters (0.2 s), 3 s held,
  // six letters (0.3 s), 3 s held. The limit of 200 frames stops the loop if no end comes, and its
  // 10 s then fail the upper bound.
  int frames = 71;
  while (ended == 0 && frames < 200) {
    EXPECT_EQ(screen.GameState(), ScreenState::CinamaticState);
    t.Step();
    ++frames;
  }
  EXPECT_EQ(box._dialogBoxText->text, "Goblin");
  const float seconds = frames * 0.05f;
  EXPECT_GE(seconds, 6.5f - 0.001f);
  EXPECT_LE(seconds, 6.6f + 0.001f);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(screen.GameState(), ScreenState::GameState);
  t.Step(100);
  EXPECT_EQ(ended, 1);
}

TEST_F(CinamaticTest, EnteringA3DTriggerAgainDuringItsRunStartsNoSecondRun) {
  auto& trigger = Trigger<CinamaticBoxTrigger3D>();
  HookCaller::TriggerEnter3D(trigger, hero->GetEntity());
  t.Step(10);
  HookCaller::TriggerEnter3D(trigger, hero->GetEntity());
  // The first line is complete by now; a restart would have put back its single first letter.
  EXPECT_NE(box._dialogBoxText->text, "H");
  // Longer than the 6.5 s run, so a second run begun at 0.5 s would also have ended and been
  // counted.
  t.StepSeconds(8);
  EXPECT_EQ(ended, 1);
  HookCaller::TriggerEnter3D(trigger, hero->GetEntity());  // after the end: plays again
  EXPECT_EQ(box._dialogBoxText->text, "H");
  t.StepSeconds(8);
  EXPECT_EQ(ended, 2);
}

TEST_F(CinamaticTest, A2DTriggerShowsTheDialogueWindowAndPlaysOnce) {
  auto& trigger = Trigger<CinamaticBoxTrigger2D>();
  Entity& goblin = t.Make("Goblin");
  HookCaller::TriggerEnter2D(trigger, goblin);
  EXPECT_TRUE(trigger.GetEntity().ActiveSelf());
  HookCaller::TriggerEnter2D(trigger, hero->GetEntity());
  EXPECT_EQ(windows._CurrentWindow, Window::DialogWindow);
  // The trigger's entity is off from here on, yet the run continues and reports its end.
  EXPECT_FALSE(trigger.GetEntity().ActiveSelf());
  t.StepSeconds(8);
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(windows._CurrentWindow, Window::GameWindow);
}

TEST_F(CinamaticTest, AnEmptyCinematicReturnsToPlayAtOnce) {
  cinematic._DialogParts.clear();
  auto& trigger = Trigger<CinamaticBoxTrigger3D>();
  HookCaller::TriggerEnter3D(trigger, hero->GetEntity());
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(screen.GameState(), ScreenState::GameState);
  Entity& goblin = t.Make("Goblin");
  HookCaller::TriggerEnter3D(trigger, goblin);
  // An empty run ends inside the enter call, so one started by the goblin would already show as 2.
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace Velmora
