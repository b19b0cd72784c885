// Escape in a game: the game's own answer (a pause window) takes it; otherwise the player asks
// before quitting, the world waits, and Return or Quit quits while Escape or Play on goes on.
#include "velmora/host/app/quit_question.h"

#include <gtest/gtest.h>

#include "velmora/host/app/application.h"
#include "velmora/host/input/input.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/samples/key_down_event.h"
#include "velmora/samples/toggle_active.h"

namespace Velmora {
namespace {

class QuitQuestionTest : public ::testing::Test {
 protected:
  QuitQuestionTest() { t->GetService<QuitQuestion>().Enable(); }
  void Press(KeyCode key) {
    t->GetService<Input>().Push(InputEvent::KeyDown(key));
    t->GetService<Input>().Push(InputEvent::KeyUp(key));
    t.Step();
  }
  void Tap(Vector2 at) {
    t->GetService<Input>().Push(InputEvent::MouseDown(0, at));
    t->GetService<Input>().Push(InputEvent::MouseUp(0, at));
    t.Step();
  }
  QuitQuestion& Question() { return t->GetService<QuitQuestion>(); }
  bool QuitAsked() { return t->GetService<Application>().QuitRequested(); }
  Testing::TestWorld t;
};

TEST_F(QuitQuestionTest, EscapeAsksAndTheWorldWaitsUntilTheAnswer) {
  Press(KeyCode::Escape);
  EXPECT_TRUE(Question().Showing());
  EXPECT_TRUE(t->Paused());
  EXPECT_FALSE(QuitAsked());
  Press(KeyCode::Escape);  // play on
  EXPECT_FALSE(Question().Showing());
  EXPECT_FALSE(t->Paused());
  Press(KeyCode::Escape);
  Press(KeyCode::Return);
  EXPECT_TRUE(QuitAsked());
}

TEST_F(QuitQuestionTest, TheButtonsAnswerATapAndAWorldPausedBeforeStaysPaused) {
  t->GetService<Renderer>();  // drawn, so the buttons have a place on the 1280 x 720 screen
  t->SetPaused(true);
  Press(KeyCode::Escape);
  ASSERT_TRUE(Question().Showing());
  Tap({640, 600});  // the panel's title, no button
  EXPECT_TRUE(Question().Showing());
  Tap({760, 300});  // Play on, right of the middle
  EXPECT_FALSE(Question().Showing());
  EXPECT_TRUE(t->Paused());
  t->SetPaused(false);
  Press(KeyCode::Escape);
  Tap({520, 300});  // Quit, left of the middle
  EXPECT_TRUE(QuitAsked());
}

TEST_F(QuitQuestionTest, AGameThatAnswersEscapeTakesItAndNothingIsAsked) {
  // The game's pause window, switched by Escape.
  Entity& pause = t.Make("Pause window");
  pause.SetActive(false);
  auto& keys = t.MakeWith<KeyDownEvent>("Keys");
  auto& toggle = keys.GetEntity().AddComponent<ToggleActive>();
  toggle._Target = pause;
  keys._Key = "Escape";
  keys._OnKeyDown.AddListener([&toggle] { toggle.Toggle(); });
  t.Step(2);  // the listener is ready from its second frame
  Press(KeyCode::Escape);
  EXPECT_TRUE(pause.ActiveSelf());
  EXPECT_FALSE(Question().Showing());
  Press(KeyCode::Escape);
  EXPECT_FALSE(pause.ActiveSelf());
  EXPECT_FALSE(Question().Showing());
}

}  // namespace
}  // namespace Velmora
