// The child checks: their pace, their conditions, and that they repeat while the condition holds.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/combat/character/enemy.h"
#include "velmora/core/events/watchers/if_all_child_object_deactived.h"
#include "velmora/core/events/watchers/if_all_child_objects_dead.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

TEST(IfAllChildObjectDeactivedTest, WithoutChildrenItRaisesALittleOverOnceASecond) {
  TestWorld t(1, 0.25f);
  auto& check = t.MakeWith<IfAllChildObjectDeactived>("Wave");
  int raised = 0;
  check._OnAllDeactivated.AddListener([&] { ++raised; });
  // 0.25 s frames: four frames gather 1 s, the fifth checks, and so on every five frames.
  t.Step(4);
  EXPECT_EQ(raised, 0);
  t.Step();
  EXPECT_EQ(raised, 1);
  t.Step(5);
  EXPECT_EQ(raised, 2);
}

TEST(IfAllChildObjectDeactivedTest, RaisesOnlyWhileEveryDirectChildIsOff) {
  TestWorld t;
  auto& check = t.MakeWith<IfAllChildObjectDeactived>("Wave");
  Entity& a = t.Make("A", &check.GetEntity());
  Entity& b = t.Make("B", &check.GetEntity());
  t.Make("Grandchild", &a);  // only direct children count
  int raised = 0;
  check._OnAllDeactivated.AddListener([&] { ++raised; });
  a.SetActive(false);
  check.Check();
  EXPECT_EQ(raised, 0);
  b.SetActive(false);
  check.Check();
  check.Check();
  EXPECT_EQ(raised, 2);
}

TEST(IfAllChildObjectsDeadTest, NeedsEveryChildDeadAndEveryChildACharacter) {
  TestWorld t;
  auto& check = t.MakeWith<IfAllChildObjectsDead>("Wave");
  Entity& a = t.Make("A", &check.GetEntity());
  Enemy& enemy = a.AddComponent<Enemy>();  // enabled: alive
  int raised = 0;
  check._OnAllDeactivated.AddListener([&] { ++raised; });
  check.Check();
  EXPECT_EQ(raised, 0);
  a.SetActive(false);
  enemy._isAlive = false;  // an inactive dead child still counts
  check.Check();
  EXPECT_EQ(raised, 1);

  t.Make("Rock", &check.GetEntity());
  EXPECT_THROW(check.Check(), MissingReference);
}

}  // namespace
}  // namespace Velmora
