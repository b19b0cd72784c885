// Every gun, projectile, aiming, inventory and pickup component can be named in scene files.
#include <gtest/gtest.h>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

TEST(RegisteredLootTypesTest, SceneFilesCanNameEveryType) {
  for (const char* name :
       {"Gun", "RPGEnemyGun", "GunTopdown2D", "AutoSpawner", "RPGPlayerGun", "Bullet", "Bullet2D",
        "BulletTopdown2D", "RPGPlayerBullet", "RPGEnemyBullet", "ContraStyleGunRotate", "GunHatch",
        "DamageBoxRPG3D", "InventoryManager", "InventoryManagerUi", "InventoryPickUpItemUi",
        "UiRPGInventoryButton", "ActiveChildObjectByInventoryItemName",
        "ActiveChildObjectByInventoryItemVariantName", "Coin", "HealthPostion", "Chest", "Medic",
        "UiCoinText"}) {
    EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace Velmora
