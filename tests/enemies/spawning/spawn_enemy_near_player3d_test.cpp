// The roaming spawner: eight rays round the hero land enemies on "Ground" only, and only once the
// hero has travelled far enough since the last ring.
#include "velmora/enemies/spawning/spawn_enemy_near_player3d.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "heroes/topdown/rpg_test_world.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/colliders3d.h"

namespace Velmora {
namespace {

using ::testing::UnorderedElementsAreArray;

class RoamingSpawnerTest : public Testing::RpgTest {
 protected:
  void SetUp() override {
    RpgTest::SetUp();
    hero_ = &Hero({0, 0, 0});
    spawner_ = &t.MakeWith<SpawnEnemyNearPlayer3D>("Spawner");
    spawner_->_DistanceFromPlayer.SetValue(10);
    Entity& bat = t->CreateEntityIn(t->TemplateStore(), "Bat");
    spawner_->_Enemys.emplace_back(Handle<Entity>(bat));
  }
  // A flat box whose top is at y = -1, from x = minX to x = maxX.
  void Floor(float minX, float maxX, const std::string& tag = "Ground") {
    Entity& e = t.Make("Floor");
    e.SetTag(tag);
    e.GetTransform().SetPosition({(minX + maxX) / 2, -1.5f, 0});
    e.AddComponent<BoxCollider3D>()._Size = {maxX - minX, 1, 100};
  }
  std::vector<Vector3> Bats() {
    std::vector<Vector3> out;
    t->ForEachEntity(
        [&](Entity& e) {
          // The copies, not the pool's group entity of the same name that holds them.
          if (e.Name() == "Bat" && e.Parent() && e.Parent()->Name() == "Bat") {
            const Vector3 p = e.GetTransform().Position();
            out.push_back({std::round(p.x), std::round(p.y), std::round(p.z)});
          }
        },
        false);
    return out;
  }
  TopDownRPGPlayer* hero_ = nullptr;
  SpawnEnemyNearPlayer3D* spawner_ = nullptr;
};

TEST_F(RoamingSpawnerTest, RingsTheHeroWithEightEnemiesOnFlatGround) {
  Floor(-50, 50);
  t.Step(2);  // the first period starts: no travel threshold and no pause drawn
  hero_->GetTransform().SetPosition({1, 0, 0});
  t.Step(2);
  const std::vector<Vector3> ring = {{-9, -1, 0}, {-9, -1, 10},  {1, -1, 10},  {11, -1, 10},
                                     {11, -1, 0}, {11, -1, -10}, {1, -1, -10}, {-9, -1, -10}};
  EXPECT_THAT(Bats(), UnorderedElementsAreArray(ring));
}

TEST_F(RoamingSpawnerTest, OnlyRaysThatLandOnGroundSpawnAndStandingStillSpawnsNothing) {
  Floor(-50, 5);         // a ledge: the rays at x = +10 fall past it
  Floor(5, 50, "Wall");  // and beyond it nothing is "Ground"
  t.Step(2);
  t.StepSeconds(5);
  EXPECT_TRUE(Bats().empty());  // the hero has not moved
  hero_->GetTransform().SetPosition({0, 0, 0.5f});
  t.Step(2);
  EXPECT_EQ(Bats().size(), 5u);
}

}  // namespace
}  // namespace Velmora
