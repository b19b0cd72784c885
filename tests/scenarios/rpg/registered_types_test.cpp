// Every component of the state machine example, the touch controls, the top-down hero and enemies,
// spawning and navigation can be named in scene files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

// Looks component types up by name in the TypeRegistry and checks their category, then checks one
// type's designer fields. Neither test creates a world or registers a type, so registration must
// be done before the test bodies run. The names are matched as text, so renaming a component means
// changing its name here as well.
TEST(RpgRegisteredTypesTest, SceneFilesCanNameEveryComponent) {
  for (const char* name : {"ExampleSimpleStateMachine",
                           "UiTouchBehaviourEvents",
                           "UiTouchButton",
                           "UiTouchJoystick",
                           "UiTouchJoystickAdvanced",
                           "EasyInputManager",
                           "TopDownRPGPlayer",
                           "NavMeshTravel3DSupporter",
                           "NavigationManager",
                           "SetNavigationManagerTarget",
                           "PlayerFollowNPCCharacter",
                           "GoToThePosition",
                           "TopDownRPGSimpleEnemy",
                           "TopDownRPGSimpleFollowEnemy",
                           "EnemyManager",
                           "EnemySpawnerAgent3D",
                           "SpawnEnemyNearPlayer3D",
                           "EnemyCombo",
                           "EnemyComboManager",
                           "IfAllDead",
                           "SetBoss"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // Stops the test at the first missing name, since the next line reads through the pointer; a
    // wrong category only notes a failure and the loop goes on.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
}

TEST(RpgRegisteredTypesTest, TheFollowEnemysOwnDesignerFieldsComeInDeclaredOrder) {
  const TypeInfo* type = TypeRegistry::Find("TopDownRPGSimpleFollowEnemy");
  ASSERT_NE(type, nullptr);
  std::vector<std::string> designer;
  for (const auto& field : type->fields) {
    // Fields not marked designer are passed over, so adding one does not disturb the list below.
    if (field.designer) designer.push_back(field.name);
  }
  // Comparing whole vectors checks names, number and order at once: swapping _rb and _anim would
  // fail, as would an extra designer field.
  EXPECT_EQ(designer,
            (std::vector<std::string>{"ActiveFollow", "ActiveAttack", "ActiveHit", "ActiveDie",
                                      "_rb", "_anim", "_Speed", "_FollowDistance"}));
}

}  // namespace
}  // namespace Velmora
