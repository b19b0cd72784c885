// The 2D samples' end window: it ends the level once (by its operations or the window manager's
// level windows), stops what it lists, shows what happened and counts the play into the saved
// "Results" section, which is written to the file at once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/storage/temp_folder.h"
#include "support/end_of_play.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/core/values/int_variable.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/samples/fade_out_and_load_scene.h"
#include "velmora/samples/results/end_window.h"
#include "velmora/samples/results/play_results.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;

struct EndStage {
  Testing::TempFolder data;
  Testing::TestWorld t;
  GameManager* game = &t.MakeWith<GameManager>("GameManager");
  Entity& hud = t.Make("Hud");
  Entity& panel = t.Make("Panel");
  Text& heading = t.MakeWith<Text>("Heading", &panel);
  Text& details = t.MakeWith<Text>("Details", &panel);
  Entity& next = t.Make("Next", &panel);
  EndWindow& end = t.MakeWith<EndWindow>("EndWindow");

  explicit EndStage(int left) {
    panel.SetActive(false);
    next.AddComponent<FadeOutAndLoadScene>();
    end._Level = "level 1";
    end._Left.SetValue(left);
    end._LeftName = "Lives";
    end._LeftForThreeStars = 3;
    end._ScoreName = "Coins";
    end._Score.SetValue(7);
    end._StopOnEnd = {Handle<Entity>(hud)};
    end._Panel = Handle<Entity>(panel);
    end._Heading = Handle<Text>(heading);
    end._Details = Handle<Text>(details);
    end._NextButton = Handle<Entity>(next);
    end._NextScene = "Level2";
  }
};

TEST(EndWindowTest, StarsFollowWhatIsLeft) {
  const struct {
    int left, forThree, stars;
  } cases[] = {{3, 3, 3}, {5, 3, 3},  {2, 3, 2},  {1, 3, 1},
               {0, 3, 1}, {5, 10, 2}, {4, 10, 1}, {3, 0, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(EndWindow::StarsFor(c.left, c.forThree), c.stars) << c.left << " of " << c.forThree;
  }
}

TEST(EndWindowTest, AWinStopsThePlayShowsItWithTheWayOnAndIsSavedAtOnce) {
  EndStage s(2);
  s.t.StepSeconds(61);
  EXPECT_FALSE(s.panel.ActiveSelf());
  s.end.Win();
  s.end.Lose();  // the level ended already
  EXPECT_EQ(s.end._outcome, EndWindow::Outcome::Won);
  EXPECT_FALSE(s.hud.ActiveSelf());
  EXPECT_TRUE(s.panel.ActiveSelf());
  EXPECT_EQ(s.heading.text, "Level complete!");
  EXPECT_THAT(s.details.text, HasSubstr("Time 1:01"));
  EXPECT_THAT(s.details.text, HasSubstr("Lives left 2"));
  EXPECT_THAT(s.details.text, HasSubstr("Coins 7"));
  EXPECT_THAT(s.details.text, HasSubstr("Tries 1"));
  EXPECT_TRUE(s.next.ActiveSelf());
  EXPECT_EQ(s.next.GetComponent<FadeOutAndLoadScene>()->_SceneName, "Level2");
  EXPECT_EQ(s.end._stars, 2);
  EXPECT_TRUE(s.t.LogContains("Won level 1 in 1:01, Coins 7, stars 2"));

  // Written to the file, not only to the record in memory.
  const LevelResult saved = Testing::SavedResult(s.data.Path(), "level 1");
  EXPECT_EQ(saved._Plays, 1);
  EXPECT_EQ(saved._Wins, 1);
  EXPECT_TRUE(saved._LastWon);
  EXPECT_EQ(saved._LastScore, 7);
  EXPECT_EQ(saved._BestStars, 2);
  EXPECT_NEAR(saved._BestTime, s.end._time, 1e-4f);
  s.t.Step(30);
  EXPECT_NEAR(s.end._time, saved._LastTime, 1e-4f);  // the clock stopped at the end
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST(EndWindowTest, TheLevelFailedWindowEndsItAsALossWithNoWayOnAndTheBestsKept) {
  EndStage s(0);
  auto& windows = s.t.MakeWith<WindowManagerUi>("Windows");
  windows._CurrentWindow = WindowManagerUi::WindowTypeEnum::None;
  // An earlier win and a better score are in the record already.
  PlayResults before;
  LevelResult& entry = before.For("level 1");
  entry.Add(true, 9, 50, 3);
  s.game->_Data.SetExtraDataJson(PlayResults::kSectionName, before);
  s.t.Step(5);
  EXPECT_EQ(s.end._outcome, EndWindow::Outcome::Playing);
  windows._CurrentWindow = WindowManagerUi::WindowTypeEnum::LevelFaildWindow;
  s.t.Step();
  EXPECT_EQ(s.end._outcome, EndWindow::Outcome::Lost);
  EXPECT_TRUE(s.panel.ActiveSelf());
  EXPECT_EQ(s.heading.text, "Level failed");
  EXPECT_FALSE(s.next.ActiveSelf());
  EXPECT_EQ(s.end._stars, 0);
  EXPECT_THAT(s.details.text, HasSubstr("Best 9"));
  EXPECT_THAT(s.details.text, HasSubstr("Best time 0:50"));
  EXPECT_THAT(s.details.text, HasSubstr("Tries 2"));
  const LevelResult saved = Testing::SavedResult(s.data.Path(), "level 1");
  EXPECT_EQ(saved._Plays, 2);
  EXPECT_EQ(saved._Wins, 1);
  EXPECT_FALSE(saved._LastWon);
  EXPECT_EQ(saved._BestScore, 9);
  EXPECT_EQ(saved._BestStars, 3);
  EXPECT_FLOAT_EQ(saved._BestTime, 50);
  EXPECT_TRUE(s.t.Faults().empty());
}

TEST(EndWindowTest, TheBestScoreReachesTheHudAtTheStartAndAfterABetterRun) {
  EndStage s(1);
  PlayResults before;
  before.For("level 1").Add(false, 4, 20, 0);
  s.game->_Data.SetExtraDataJson(PlayResults::kSectionName, before);
  s.end._Best.IsConstant = false;
  s.end._Best.Variable = std::make_shared<IntVariable>();
  s.t.Step();
  EXPECT_EQ(s.end._Best.Value(), 4);
  s.end.Lose();
  EXPECT_EQ(s.end._Best.Value(), 7);
  EXPECT_EQ(Testing::SavedResult(s.data.Path(), "level 1")._BestScore, 7);
}

}  // namespace
}  // namespace Velmora
