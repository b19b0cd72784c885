// The RPG's loot glue: the worn items' totals on the hero, a chest's loot, and a death's drops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "combat/character_maker.h"
#include "progression/inventory/inventory_stage.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/combat/character/player.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/progression/pickups/magnetic_pickup.h"
#include "velmora/samples/chest_loot.h"
#include "velmora/samples/equipment_stats.h"
#include "velmora/samples/loot_drop.h"

namespace Velmora {
namespace {

using Testing::InventoryStage;
using Testing::MakeItem;
using Testing::Type;

// The stage's weapon total of 30 is split by 3 into 10 a swing. The helm adds 6, so (30 + 6) / 3
// gives the 12 expected later, while its 40 health takes the maximum from 300 to 340.
TEST(LootGlueTest, TheHerosHealthAndDamageFollowTheWornTotals) {
  InventoryStage s;
  Player& hero = Testing::MakeCharacter<Player>(s.t, "Hero", 300);
  auto& weapon = s.t.MakeWith<DamageBox3D>("Weapon");
  auto& stats = s.t.MakeWith<EquipmentStats>("Stats");
  stats._Character = hero;
  stats._Weapon = weapon;
  stats._BaseMaxHealth = 300;
  stats._DamageSplit = 3;
  s.t.Step(2);
  EXPECT_FLOAT_EQ(weapon._damageValue.Value(), 10);  // the staff's 30 over three swings
  EXPECT_FLOAT_EQ(hero.MaxHealth.Value(), 300);

  // Wounding the hero first tells the two outcomes apart: healing by the gain gives 200 + 40 =
  // 240, whereas a full refill would give 340.
  hero.Health.SetValue(200);
  s.Bag().push_back(MakeItem("Helm", Type::Helmet, 6));
  s.Bag().back()._MaxHealth = 40;
  s.inventory->_InventoryData.SetEquip(s.Bag().back());
  // Equipping and totalling are separate steps here: the totals are worked out again before the
  // frame whose results are checked.
  s.inventory->CalculateInventoryStats();
  s.t.Step();
  EXPECT_FLOAT_EQ(weapon._damageValue.Value(), 12);
  EXPECT_FLOAT_EQ(hero.MaxHealth.Value(), 340);
  EXPECT_FLOAT_EQ(hero.Health.Value(), 240);  // the gain is healed

  s.inventory->_InventoryData.TrashItem(s.Bag().back());
  s.inventory->CalculateInventoryStats();
  // 330 fits under 340 but not under 300. Taking the lost 40 off would leave 290, so the expected
  // 300 shows a cap and not a subtraction.
  hero.Health.SetValue(330);
  s.t.Step();
  EXPECT_FLOAT_EQ(hero.MaxHealth.Value(), 300);
  EXPECT_FLOAT_EQ(hero.Health.Value(), 300);  // capped by the lower maximum
}

TEST(LootGlueTest, AnOpenedChestGivesAnItemAboveItAndItsCoins) {
  InventoryStage s;
  s.Load();
  Entity& coin = s.Template("Coin");
  coin.AddComponent<Coin>();
  auto& loot = s.t.MakeWith<ChestLoot>("ChestLoot");
  loot._CoinTemplate = coin;
  loot._Coins = 3;
  Entity& chest = s.t.Make("Chest");
  chest.GetTransform().SetPosition({4, 0, 1});
  Entity& opened = s.t.Make("Opened", &chest);
  // Starting inactive makes the later ActiveSelf check prove that opening the chest switched this
  // child on.
  opened.SetActive(false);
  // The chest is opened through the static _Role, not through loot; the three coins counted below
  // tie the call back to loot's settings.
  ChestItemMaker::_Role->CreateItem(chest);
  EXPECT_TRUE(opened.ActiveSelf());
  // The pool keeps a separate list for the item button and for the coins, in that order, and the
  // checks below index them by position. The assertion stops the test before a missing list could
  // be read.
  ASSERT_EQ(s.pool->_Poollist.size(), 2u);
  auto* button = s.pool->_Poollist[0]._list.at(0)->GetComponent<InventoryPickUpItemUi>();
  ASSERT_NE(button, nullptr);
  // The chest stands at (4, 0, 1), so the button is expected two units above it.
  EXPECT_EQ(button->_pos, Vector3(4, 2, 1));
  EXPECT_EQ(s.pool->_Poollist[1]._list.size(), 3u);
}

TEST(LootGlueTest, ADyingCharacterDropsItsCoinsAndGivesTheInventoryItsChance) {
  InventoryStage s;
  s.Load();
  Entity& coin = s.Template("Coin");
  coin.AddComponent<Coin>();
  Enemy& goblin = Testing::MakeCharacter<Enemy>(s.t, "Goblin", 10, {3, 0, 3});
  auto& drop = goblin.GetEntity().AddComponent<LootDrop>();
  drop._CoinTemplate = coin;
  // Equal bounds leave one possible count, and a potion chance of zero keeps the drop to coins, so
  // the result does not depend on chance.
  drop._MinCoins = drop._MaxCoins = 2;
  drop._PotionPercentage = 0;
  // An empty pool before the hit means that whatever is in it afterwards came from this death.
  EXPECT_TRUE(s.pool->_Poollist.empty());
  static_cast<IDamageble&>(goblin).Damage(10);
  ASSERT_FALSE(s.pool->_Poollist.empty());
  EXPECT_EQ(s.pool->_Poollist[0]._list.size(), 2u);
  for (const Handle<Entity>& c : s.pool->_Poollist[0]._list) {
    // Coins may scatter up to 1.2 * 1.5 = 1.8 units from a point half a unit above the goblin's
    // position.
    EXPECT_LE(Math::Distance(c->GetTransform().Position(), {3, 0.5f, 3}), 1.2f * 1.5f);
  }
}

}  // namespace
}  // namespace Velmora
