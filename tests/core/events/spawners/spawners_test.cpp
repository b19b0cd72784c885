// The spawners: where copies go, pooled or new, and that the count is read before every copy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "velmora/core/events/spawners/instantiate.h"
#include "velmora/core/events/spawners/instantiate_3d.h"
#include "velmora/core/events/spawners/object_array.h"
#include "velmora/core/events/spawners/spawner_2d.h"
#include "velmora/core/events/spawners/spawner_2d_advance.h"
#include "velmora/core/events/spawners/spawner_3d.h"
#include "velmora/core/pool/pool_manager.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Each test starts with its own world, holding a pool manager and a crate template to copy. The
// crate pointer does not own; the entity belongs to the world.
class SpawnersTest : public ::testing::Test {
 protected:
  SpawnersTest() {
    t.MakeWith<PoolManager>("PoolManager");
    crate = &t->CreateEntityIn(t->TemplateStore(), "Crate");
  }
  // Active copies of the crate, wherever they are.
  std::vector<Entity*> Crates() {
    std::vector<Entity*> out;
    t->ForEachEntity(
        [&](Entity& e) {
          // Counts a crate only if it has a parent, has no children and does not sit directly
          // under the PoolManager. A test that gives its crates children, or a copy without a
          // parent, would therefore be missed by this count.
          if (e.Name() == "Crate" && e.ChildCount() == 0 && e.Parent() &&
              e.Parent()->Name() != "PoolManager") {
            out.push_back(&e);
          }
        },
        false);
    return out;
  }
  TestWorld t;
  Entity* crate;
};

TEST_F(SpawnersTest, Spawner2DScattersPooledCopiesInTheSquareAroundItself) {
  auto& spawner = t.MakeWith<Spawner2D>("Spawner");
  spawner.GetTransform().SetPosition({1, 2, 0});
  spawner._Object = EntityReference(*crate);
  spawner._Count = FloatReference(3);
  spawner._SpawnDistance = FloatReference(2);
  // Centre (1, 2) and distance 2 give x from -1 to 3 and y from 0 to 4. The places are random, so
  // the checks are bounds, and z must stay exactly the spawner's.
  spawner.Spawn();
  std::vector<Entity*> crates = Crates();
  ASSERT_EQ(crates.size(), 3u);
  for (Entity* c : crates) {
    const Vector3 p = c->GetTransform().Position();
    EXPECT_GE(p.x, -1);
    EXPECT_LE(p.x, 3);
    EXPECT_GE(p.y, 0);
    EXPECT_LE(p.y, 4);
    EXPECT_EQ(p.z, 0);
  }
}

TEST_F(SpawnersTest, TheCountIsReadBeforeEveryCopySoARandomCountIsNotOneDraw) {
  // A count that drops below the number made so far ends the loop early.
  auto count = std::make_shared<FloatVariable>();
  count->Value = 5;
  auto& spawner = t.MakeWith<Spawner2DAdvance>("Spawner");
  Entity& spot = t.Make("Spot");
  spot.GetTransform().SetPosition({4, 0, 4});
  spawner._Object = EntityReference(*crate);
  // Mode 1 makes the spawner read the shared asset, so a change made by one copy is seen at the
  // next read.
  spawner._Count.Mode = 1;
  spawner._Count.FloatObject = count;
  spawner._SpawnPosition = EntityReference(spot);
  // Each copy lowers the shared count by 2 as it is enabled, which changes the bound while the
  // spawner is still looping.
  struct Shrink : Component {
    VELMORA_OBJECT(Shrink, Component)
    std::shared_ptr<FloatVariable> count;  // a designer field, so copies share the asset
    static void Describe(TypeBuilder<Shrink>& t) { t.Field("count", &Shrink::count); }
    void OnEnable() override { count->Value -= 2; }
  };
  // Adding this to the stored template must not run its enable hook. If it did, the first read
  // would be 3 and the second 1, and the loop would end after one copy.
  crate->AddComponent<Shrink>().count = count;
  spawner.Spawn();
  // Reads 5 > 0, 3 > 1, 1 > 2 fails: two copies.
  std::vector<Entity*> crates = Crates();
  ASSERT_EQ(crates.size(), 2u);
  EXPECT_EQ(crates[0]->GetTransform().Position(), (Vector3{4, 0, 4}));
}

TEST_F(SpawnersTest, ObjectArrayMakesARowOfNewChildrenStartingAtItself) {
  auto& row = t.MakeWith<ObjectArray>("Row");
  row.GetTransform().SetPosition({1, 0, 0});
  row._Object = EntityReference(*crate);
  // A copy is made for each index below 2.5, so 0, 1 and 2 give three children. They stand at z =
  // 0, 2 and 4, the first on the row's own position.
  row._Count = FloatReference(2.5f);
  row._Offset = Vector3Reference(Vector3{0, 0, 2});
  row.SpawnArrayObjects();
  ASSERT_EQ(row.GetEntity().ChildCount(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(row.GetEntity().Child(i).GetTransform().Position(),
              (Vector3{1, 0, 2 * static_cast<float>(i)}));
  }
}

TEST_F(SpawnersTest, Spawner3DStandsCopiesOnTheGroundBelowOrAtItsOwnHeight) {
  Entity& ground = t.Make("Ground");
  ground.GetTransform().SetPosition({0, -3.5f, 0});
  // The box is 1 high around y = -3.5, so its top is at -3, where the copy has to stand.
  ground.AddComponent<BoxCollider3D>()._Size = {20, 1, 20};
  t.StepWith(0.02f);  // one physics step: the volume is in the physics world

  auto& spawner = t.MakeWith<Spawner3D>("Spawner");
  spawner.GetTransform().SetPosition({2, 5, 2});
  spawner._Object = EntityReference(*crate);
  spawner._Count = FloatReference(1);
  spawner._RaycastYPos = true;
  spawner.Spawn();
  ASSERT_EQ(Crates().size(), 1u);
  // The ray starts at 5 + 10 = 15 and reaches down to -35, so it meets the ground. The small
  // tolerance allows for rounding in the hit point.
  EXPECT_NEAR(Crates()[0]->GetTransform().Position().y, -3, 1e-4);

  // Out of the ray's reach (it starts 10 above and is 50 long): the spawner's own height.
  spawner.GetTransform().SetPosition({2, 60, 2});
  // From 60 the ray runs from 70 down to 20, far above the ground, so nothing is hit and y stays
  // 60.
  spawner.Spawn();
  ASSERT_EQ(Crates().size(), 2u);
  EXPECT_EQ(Crates()[1]->GetTransform().Position(), (Vector3{2, 60, 2}));
}

TEST_F(SpawnersTest, Instantiate3DMakesChildrenScatteredWithinTheOffset) {
  auto& spawner = t.MakeWith<Instantiate3D>("Spawner");
  spawner.GetTransform().SetPosition({0, 1, 0});
  spawner._Object = EntityReference(*crate);
  spawner._Count = FloatReference(4);
  // The offset is a reach to both sides on each axis: x within 1 and z within 3 of the spawner. A
  // 0 for y leaves that axis without scatter, so y can be compared exactly with 1.
  spawner._Offset = Vector3Reference(Vector3{1, 0, 3});
  spawner.Spawn();
  ASSERT_EQ(spawner.GetEntity().ChildCount(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    const Vector3 p = spawner.GetEntity().Child(i).GetTransform().Position();
    EXPECT_LE(std::abs(p.x), 1);
    EXPECT_EQ(p.y, 1);
    EXPECT_LE(std::abs(p.z), 3);
  }
}

TEST_F(SpawnersTest, InstantiateChainsPlaceTheLastCopyAndFaultBeforeAFirstOne) {
  auto& copier = t.MakeWith<Instantiate>("Copier");
  Entity& anchor = t.Make("Anchor");
  anchor.GetTransform().SetPosition({5, 1, -2});
  anchor.GetTransform().SetEulerAngles({0, 90, 0});
  // No copy has been made yet, so there is nothing to place. The call comes straight from the test
  // and not through a host hook, so the error is thrown here and not recorded as a fault.
  EXPECT_THROW(copier._SetPosition(anchor), MissingReference);

  copier._InstantiateObject(*crate);
  copier._SetPosition(anchor);
  copier._SetRotation(anchor);
  // Parenting comes after placing and must keep the place in the world. If the anchor's own
  // position and turn were applied again, the check for (5, 1, -2) below would fail.
  copier._SetParent(anchor);
  // The calls that follow move this same copy, so the reference stays valid for the later checks.
  Entity& copy = *copier._lastSpawnObject;
  EXPECT_EQ(copy.Parent(), &anchor);
  EXPECT_EQ(copy.GetTransform().Position(), (Vector3{5, 1, -2}));
  EXPECT_NEAR(copy.GetTransform().EulerAngles().y, 90, 1e-3);

  // Scatters the copy around the anchor on x and z and keeps its height, as the checks on the
  // offset show.
  copier._SetRandomXYPosition(anchor);
  const Vector3 offset = copy.GetTransform().Position() - Vector3{5, 1, -2};
  EXPECT_EQ(offset.y, 0);
  EXPECT_EQ(offset.x, std::floor(offset.x));  // whole numbers in [-10, 10)
  EXPECT_GE(offset.x, -10);
  EXPECT_LT(offset.z, 10);
}

}  // namespace
}  // namespace Velmora
