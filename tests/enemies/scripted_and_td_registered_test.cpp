// Scene files can name the scripted enemy, the tower-defense units and the tower-defense sample's
// glue.
#include <gtest/gtest.h>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

TEST(ScriptedAndTdRegisteredTest, SceneFilesCanNameEveryComponent) {
  for (const char* name :
       {"SimpleEnemyBehavior", "TowerDefenseEnemy2D", "TowerDefensePlayer2D",
        "TowerDefensePlayer2DArcherTower", "TowerDefensePlayer2DSoldireTower",
        "TowerDefensePlayer2DTowerSoldire", "TowerDefenseLevel", "TowerDefenseEnemyLink",
        "TowerDefenseRange2D", "TowerDefenseBuildSpot"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
}

}  // namespace
}  // namespace Velmora
