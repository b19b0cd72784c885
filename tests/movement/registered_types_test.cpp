// Scene files can name every path, follow, look and camera component, and their designer fields
// come in declared order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

// The tests look types up by name in the type registry, the way a scene file refers to them, and
// check what is recorded there. One test asks that each listed name is found and is a component;
// the other compares the designer fields of three types with a fixed list. This helper turns a
// type into its designer field names in registry order, and an unknown name gives an empty list,
// so the comparison fails without a null being read.
std::vector<std::string> MovementDesignerFields(const char* name) {
  std::vector<std::string> out;
  const TypeInfo* type = TypeRegistry::Find(name);
  if (!type) return out;
  for (const auto& field : type->fields) {
    // Fields without the designer mark are skipped, so adding one of those to a type leaves the
    // expected lists unchanged.
    if (field.designer) out.push_back(field.name);
  }
  return out;
}

TEST(MovementRegisteredTypesTest, SceneFilesCanNameEveryComponent) {
  for (const char* name : {"Path",
                           "Path2D",
                           "Path3D",
                           "VisualPath",
                           "Travel2DSupporter",
                           "Travel3DSupporter",
                           "Travel3DCurveSupporter",
                           "FollowObject",
                           "FollowObjectAdvance",
                           "FollowObject2DVelocity",
                           "MoveTowards",
                           "MoveGlobal",
                           "MoveLocal",
                           "Rotate",
                           "LookTowards",
                           "LookUpdate",
                           "LookMovingDirection",
                           "LookToCamera",
                           "SetNormalUp",
                           "TweenLookUpdate",
                           "TweenMoveBy",
                           "TweenMoveTo",
                           "TweenShakePosition",
                           "TopDownCameraFollowerManager",
                           "CallMiniCameraShake",
                           "CallSmallCameraShake",
                           "CameraFollow2D",
                           "ClampCameraFollow2D",
                           "RoomTrigger",
                           "SetMainCamera"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // This must be an ASSERT because the next line reads through the pointer. The first missing
    // name therefore ends the test, and names after it are not checked in that run.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
}

TEST(MovementRegisteredTypesTest, DesignerFieldsComeInDeclaredOrder) {
  // Vectors compare by length and position, so a designer field that is added, removed, renamed or
  // moved fails here.
  EXPECT_EQ(MovementDesignerFields("TweenMoveTo"),
            (std::vector<std::string>{"Target", "PathType", "Position", "LocalPath", "GlobalPath",
                                      "ClosePath", "ShowWaypoints", "MoveToPath", "Orienttopath",
                                      "Looktime", "MoveType", "Value", "Delay", "LoopType",
                                      "EaseType", "OnComplete"}));
  EXPECT_EQ(MovementDesignerFields("TopDownCameraFollowerManager"),
            (std::vector<std::string>{"_GameStateYDistance", "_CinamaticYDistance"}));
  EXPECT_EQ(MovementDesignerFields("LookUpdate"),
            (std::vector<std::string>{"Object", "Target", "SmoothTime", "LookOutsideTheCamera"}));
}

}  // namespace
}  // namespace Velmora
