// The tower-defense sample's glue: waves sent from the graph's entry, brutes last, lives lost to
// arrivals down to the level-failed window, coins paid for kills and spent on towers only when
// there are enough; a spot's choice of towers, its one upgrade and the sale for half.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

TEST_F(TdGlueTest, ASpotBuildsEitherChoiceUpgradesItOnceAndSellsItForHalfWhatItCost) {
  Entity& archers = t.Make("Archers");
  Entity& archers2 = t.Make("Archers2");
  Entity& barracks = t.Make("Barracks");
  for (Entity* e : {&archers, &archers2, &barracks}) e->SetActive(false);
  Entity& build = t.Make("Build");
  Entity& manage = t.Make("Manage");
  Entity& upgrade = t.Make("Upgrade");
  auto& spot = t.MakeWith<TowerDefenseBuildSpot>("Spot");
  spot._Button = Handle<Entity>(build);
  spot._Manage = Handle<Entity>(manage);
  spot._UpgradeButton = Handle<Entity>(upgrade);
  spot._Choices = {{Handle<Entity>(archers), 10, Handle<Entity>(archers2), 20},
                   {Handle<Entity>(barracks), 12, Handle<Entity>(), 0}};
  level_->_WaveSizes = {1};
  level_->_FirstWaveDelay = 100;  // the level goes on while the spot is tried
  t.Step();
  EXPECT_TRUE(build.ActiveSelf());
  EXPECT_FALSE(manage.ActiveSelf());

  level_->_Coins.SetValue(40);
  spot.BuildChoice(0);
  ASSERT_TRUE(spot._built);
  EXPECT_EQ(spot._built->Name(), "Archers");
  EXPECT_FALSE(build.ActiveSelf());
  EXPECT_TRUE(manage.ActiveSelf());
  EXPECT_TRUE(upgrade.ActiveSelf());
  spot.BuildChoice(1);  // the ring is taken
  EXPECT_EQ(level_->_Coins.Value(), 30);

  Entity* first = spot._built.TryGet();
  spot.Upgrade();
  EXPECT_EQ(spot._built->Name(), "Archers2");
  EXPECT_FALSE(first->ActiveSelf());  // given back to the pool
  EXPECT_FALSE(upgrade.ActiveSelf());
  spot.Upgrade();  // once only
  EXPECT_EQ(level_->_Coins.Value(), 10);

  spot.Sell();
  EXPECT_FALSE(spot._built);
  EXPECT_EQ(level_->_Coins.Value(), 25);  // half of 10 + 20
  EXPECT_TRUE(build.ActiveSelf());
  EXPECT_FALSE(manage.ActiveSelf());

  // Without the coins for an upgrade the tower stays as it is.
  spot.BuildChoice(1);
  EXPECT_FALSE(upgrade.ActiveSelf());  // the barracks have no upgrade
  spot.Sell();
  level_->_Coins.SetValue(10);
  spot.BuildChoice(0);
  Entity* kept = spot._built.TryGet();
  spot.Upgrade();
  EXPECT_EQ(spot._built.TryGet(), kept);
  EXPECT_TRUE(kept->ActiveSelf());
  spot.Sell();
  EXPECT_THROW(spot.BuildChoice(2), Fault);
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(TdGlueTest, ALevelStartsFromItsOwnLivesAndCoinsAndSendsEachWavesBrutesLast) {
  // The shared values outlive the scene: a level tried again must not inherit the last end.
  level_->_Lives.SetValue(0);
  level_->_Coins.SetValue(99);
  auto& again = t.MakeWith<TowerDefenseLevel>("Again");
  EXPECT_EQ(again._Lives.Value(), 5);
  EXPECT_EQ(again._Coins.Value(), 30);
  again.GetEntity().SetActive(false);
  TowerDefenseLevel::_Instance = *level_;

  TowerDefenseEnemy2D& big = Walker({0, 0, 0}, 20);
  big.GetEntity().SetName("Brute");
  big.GetEntity().SetActive(false);
  level_->_BruteTemplate = Handle<Entity>(big.GetEntity());
  level_->_WaveSizes = {2};
  level_->_WaveBrutes = {1};
  const auto sent = [this] {
    std::vector<std::string> names;
    for (TowerDefenseEnemy2D* e : t->FindAll<TowerDefenseEnemy2D>()) {
      if (e->GetEntity().ActiveSelf()) names.push_back(e->GetEntity().Name());
    }
    return names;
  };
  t.StepSeconds(0.15f + 0.2f + 0.05f);  // the wave's two orcs
  const auto early = sent();
  EXPECT_EQ(std::count(early.begin(), early.end(), "Brute"), 0);
  t.StepSeconds(0.2f);
  const auto names = sent();
  EXPECT_EQ(std::count(names.begin(), names.end(), "Brute"), 1);
}

}  // namespace
}  // namespace Velmora
