// Every component and asset of the combat, event, sound, bar and shake code can be named in scene
// and asset files.
#include <gtest/gtest.h>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

TEST(RegisteredTypesTest, SceneFilesCanNameEveryType) {
  for (const char* name :
       {// characters, volumes, reactions, effects
        "BaseCharacter", "Player", "Enemy", "DamageBox2D", "DamageBox3D", "HurtBox2D", "HurtBox3D",
        "HurtBoxRPG3D", "HealBox2D", "HealBox3D", "KnockBack", "IFrame2DAdvance", "DisableOnDie",
        "VfxManager",
        // event components and logic blocks
        "CommenEvents", "FloatAdd", "FloatMinus", "FloatOperator", "IntOperator", "BoolOperator",
        "ObjectArray", "Instantiate3D", "Spawner2D", "Spawner2DAdvance", "Spawner3D",
        "IfFloatChange", "IfStringChange", "IfAllChildObjectDeactived", "IfAllChildObjectsDead",
        "ForLoop", "Log", "GameEvent", "GameEventListener", "ObjectEvents", "VisibleEvents",
        "Instantiate",
        // sound, bars, shake
        "SoundManager", "SetBackgroundSound", "UiButtonSoundOverride", "AudioVariable",
        "EnemyManagerUi", "EnemyHealthBarUi", "HealthBar", "CameraShake"}) {
    EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace Velmora
