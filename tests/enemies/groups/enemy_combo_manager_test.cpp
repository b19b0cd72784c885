// Enemy groups one after another, a second apart, and the death counter over a list.
#include "velmora/enemies/groups/enemy_combo_manager.h"

#include <gtest/gtest.h>

#include "heroes/topdown/rpg_test_world.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/enemies/groups/enemy_combo.h"
#include "velmora/enemies/groups/if_all_dead.h"

namespace Velmora {
namespace {

// Enemies with one health point are put into groups and killed in a single hit, so each test
// controls exactly when a group is wiped out. A death passes from the enemy to its group and on to
// the manager, which switches to the next group after a delay or raises ComboComplete after the
// last. The separate counter in the last test watches a plain list of characters instead.
class EnemyGroupsTest : public Testing::RpgTest {
 protected:
  Enemy& Member(Entity& group, const std::string& name) {
    auto& enemy = t.MakeWith<Enemy>(name, &group);
    enemy.MaxHealth.SetValue(1);
    enemy.Health.SetValue(1);
    return enemy;
  }
  static void Kill(Enemy& e) { static_cast<IDamageble&>(e).Damage(5); }
  // A manager with `groups` groups of one enemy each.
  EnemyComboManager& Groups(int groups, float index, std::vector<Enemy*>& members) {
    Entity& root = t.Make("Waves");
    // The root stays off while it is filled, so the manager is enabled only once its groups, start
    // index and listener are in place.
    root.SetActive(false);
    for (int i = 0; i < groups; ++i) {
      Entity& group = t.Make("Wave " + std::to_string(i), &root);
      Enemy& member = Member(group, "Orc " + std::to_string(i));
      group.AddComponent<EnemyCombo>().Characters = {Handle<BaseCharacter>(member)};
      members.push_back(&member);
    }
    auto& manager = root.AddComponent<EnemyComboManager>();
    manager.Index.SetValue(index);
    manager.ComboComplete.AddListener([this] { ++completed_; });
    root.SetActive(true);
    return manager;
  }
  int completed_ = 0;
};

TEST_F(EnemyGroupsTest, TheNextGroupComesASecondAfterTheLastMemberOfTheCurrentOneDies) {
  std::vector<Enemy*> orcs;
  auto& manager = Groups(2, 0, orcs);
  Entity& root = manager.GetEntity();
  // No frame has run yet: switching the root on is enough to leave just the indexed group active.
  EXPECT_TRUE(root.Child(0).ActiveSelf());
  EXPECT_FALSE(root.Child(1).ActiveSelf());
  t.Step();
  Kill(*orcs[0]);
  // 0.9 s is short of the one-second wait, and 0.2 s more makes 1.1 s, just past it.
  t.StepSeconds(0.9f);
  EXPECT_FALSE(root.Child(1).ActiveSelf());
  t.StepSeconds(0.2f);
  EXPECT_EQ(manager.Index.Value(), 1);
  EXPECT_FALSE(root.Child(0).ActiveSelf());
  EXPECT_TRUE(root.Child(1).ActiveSelf());
  t.Step();
  Kill(*orcs[1]);
  // The last group has no successor to wait for, so completion is raised within the kill itself.
  EXPECT_EQ(completed_, 1);
}

TEST_F(EnemyGroupsTest, APresetLastGroupCompletesAtOnceWhenWipedOut) {
  std::vector<Enemy*> orcs;
  Groups(3, 2, orcs);
  t.Step();
  Kill(*orcs[2]);
  EXPECT_EQ(completed_, 1);
}

TEST_F(EnemyGroupsTest, IfAllDeadRaisesOnlyAtTheExactCount) {
  Entity& group = t.Make("Pack");
  Enemy& a = Member(group, "A");
  Enemy& b = Member(group, "B");
  auto& counter = t.MakeWith<IfAllDead>("Counter");
  counter.Characters = {Handle<BaseCharacter>(a), Handle<BaseCharacter>(b)};
  int raised = 0;
  counter.OnDeadListComplete.AddListener([&] { ++raised; });
  t.Step();
  Kill(a);
  EXPECT_EQ(raised, 0);
  Kill(b);
  EXPECT_EQ(raised, 1);
  a.GetEntity().SetActive(true);  // revived and killed again: past the count
  Kill(a);
  // Deaths are counted, not distinct characters: A, B and A again make 3. The event needs the
  // count to equal the list's 2, so it does not repeat.
  EXPECT_EQ(counter.deadList, 3);
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Velmora
