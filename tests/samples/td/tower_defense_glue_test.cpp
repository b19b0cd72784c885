// The tower-defense sample's glue: waves sent from the graph's entry, lives lost to arrivals down
// to the level-failed window, coins paid for kills and spent on towers only when there are enough.
#include <gtest/gtest.h>

#include "enemies/towerdefense/td_test_world.h"
#include "velmora/core/values/int_variable.h"
#include "velmora/enemies/towerdefense/tower_defense_player2d_archer_tower.h"
#include "velmora/samples/td/tower_defense_build_spot.h"
#include "velmora/samples/td/tower_defense_enemy_link.h"
#include "velmora/samples/td/tower_defense_level.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {
namespace {

// Each test runs a small level assembled by hand. SetUp calls the base fixture first, because the
// world and the road come from there, then adds a window manager with no window open, an inactive
// enemy to copy and the level that copies it. A test picks the wave sizes before it steps time. It
// then kills or delivers the copies itself and reads the result from the level's lives, coins and
// outcome and from the current window.
class TdGlueTest : public Testing::TowerDefenseTest {
 protected:
  void SetUp() override {
    TowerDefenseTest::SetUp();
    windows_ = &t.MakeWith<WindowManagerUi>("Windows");
    windows_->_CurrentWindow = WindowManagerUi::WindowTypeEnum::None;
    orc_ = &Walker({0, 0, 0}, 20);
    orc_->GetEntity().AddComponent<TowerDefenseEnemyLink>();
    // The listener looks up orc_, so it reaches the template's own link and not that of a copy.
    orc_->_OnTravelFinish.AddListener(
        [this] { orc_->GetEntity().GetComponent<TowerDefenseEnemyLink>()->Arrive(); });
    // The inactive template is not among the enemies FindAll returns, so a wave of one gives
    // exactly one.
    orc_->GetEntity().SetActive(false);
    level_ = &t.MakeWith<TowerDefenseLevel>("Level");
    level_->_EnemyTemplate = Handle<Entity>(orc_->GetEntity());
    level_->_Path = Handle<Entity>(road_->GetEntity());
    level_->_FirstWaveDelay = 0.1f;
    level_->_SpawnInterval = 0.2f;
    level_->_Lives.SetValue(2);
    level_->_Coins.SetValue(12);
  }
  WindowManagerUi* windows_ = nullptr;
  TowerDefenseEnemy2D* orc_ = nullptr;
  TowerDefenseLevel* level_ = nullptr;
};

TEST_F(TdGlueTest, ArrivalsCostLivesAndAtNoneTheLevelIsLostAndTheFieldStill) {
  level_->_WaveSizes = {1};
  // One life in place of SetUp's two, so the wave's single arrival is enough to lose.
  level_->_Lives.SetValue(1);
  t.StepSeconds(0.15f);
  EXPECT_EQ(level_->_Wave.Value(), 1);
  t.StepSeconds(3);  // 20 units a second: the road takes one
  // The scene binds each copy's route end to its link; here the arrivals are told by hand.
  const auto walkers = t->FindAll<TowerDefenseEnemy2D>();
  ASSERT_EQ(walkers.size(), 1u);
  for (TowerDefenseEnemy2D* e : walkers) {
    if (e->GetEntity().ActiveSelf()) e->GetEntity().GetComponent<TowerDefenseEnemyLink>()->Arrive();
  }
  EXPECT_EQ(level_->_Lives.Value(), 0);
  EXPECT_EQ(level_->_outcome, TowerDefenseLevel::Outcome::Lost);
  EXPECT_EQ(windows_->_CurrentWindow, WindowManagerUi::WindowTypeEnum::LevelFaildWindow);
  EXPECT_TRUE(t->GetLog().Contains("Level lost"));
  // The only wave is used up as well, so this checks that the loss is not followed by a win.
  EXPECT_FALSE(t->GetLog().Contains("Level complete"));
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(TdGlueTest, KillsPayAndABuildSpotSpendsOnlyWhatThereIs) {
  level_->_WaveSizes = {1};
  t.StepSeconds(0.15f);
  auto enemies = t->FindAll<TowerDefenseEnemy2D>();
  ASSERT_EQ(enemies.size(), 1u);
  EXPECT_NEAR(enemies[0]->_Path.front().x, 0, 1e-4f);  // sent from the entry
  static_cast<IDamageble&>(*enemies[0]).Damage(100);
  // The 12 coins from SetUp and 5 for the kill.
  EXPECT_EQ(level_->_Coins.Value(), 17);
  t.StepSeconds(0.2f);
  EXPECT_EQ(level_->_outcome, TowerDefenseLevel::Outcome::Won);
  EXPECT_EQ(windows_->_CurrentWindow, WindowManagerUi::WindowTypeEnum::LevelCompleteWindow);

  Entity& towerTemplate = t.Make("Tower");
  towerTemplate.SetActive(false);
  Entity& button = t.Make("Button");
  auto& spot = t.MakeWith<TowerDefenseBuildSpot>("Spot");
  spot._Tower = Handle<Entity>(towerTemplate);
  spot._Button = Handle<Entity>(button);
  spot._Cost = 15;
  // The kill above has won the level; it is put back in play before the build spot is tried.
  level_->_outcome = TowerDefenseLevel::Outcome::Playing;
  // One coin short of the cost of 15: nothing may be built or taken, and the button stays.
  level_->_Coins.SetValue(14);
  spot.Build();
  EXPECT_FALSE(spot._built);
  EXPECT_TRUE(button.ActiveSelf());
  // Exactly the cost is enough, which leaves 15 - 15 = 0.
  level_->_Coins.SetValue(15);
  spot.Build();
  spot.Build();  // built once only
  EXPECT_TRUE(spot._built);
  EXPECT_EQ(level_->_Coins.Value(), 0);
  EXPECT_FALSE(button.ActiveSelf());
}

}  // namespace
}  // namespace Velmora
