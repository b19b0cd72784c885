// Scene files can name the action hero, the first-person controls, the movers and the vehicles,
// and their designer fields come in declared order.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

// Returns the names of the designer fields in the order the registry lists them, skipping the
// others. An unknown type gives an empty list, so a comparison with the expected names fails
// instead of dereferencing null.
std::vector<std::string> HeroDesignerFields(const char* name) {
  std::vector<std::string> out;
  const TypeInfo* type = TypeRegistry::Find(name);
  if (!type) return out;
  for (const auto& field : type->fields) {
    if (field.designer) out.push_back(field.name);
  }
  return out;
}

TEST(HeroesRegisteredTypesTest, SceneFilesCanNameEveryComponent) {
  for (const char* name :
       {"ARPGPlayer", "ARPGTargetPoint", "FPSLook", "FPSLookClamp", "FPSMove", "VelocityMove",
        "SideScrollHelicpterControl", "SimpleTransformControlVehicle",
        "SimplePathFollowControlVehicle", "CarCameraFollower"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // This has to be an ASSERT because the next line dereferences the pointer. The first missing
    // name therefore ends the test, and the names after it are not checked.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
}

TEST(HeroesRegisteredTypesTest, DesignerFieldsComeInDeclaredOrder) {
  const std::vector<std::string> controls = {
      "_AccInput",      "_Accelaration",     "_MaxSpeed",         "_SteeringInput",
      "_SteeringValue", "_MaxSteeringValue", "_SteeringRotation", "_VehicelModel"};
  std::vector<std::string> path = {"_PathObject", "_Laps"};
  // The shared controls sit between the path vehicle's two leading fields and the sliding value,
  // giving 2 + 8 + 1 = 11 names. The whole lists are compared, so an added, missing or swapped
  // field fails.
  path.insert(path.end(), controls.begin(), controls.end());
  path.push_back("_SlidingValue");
  EXPECT_EQ(HeroDesignerFields("SimplePathFollowControlVehicle"), path);
  std::vector<std::string> plain = controls;
  plain.push_back("_SlidingValue");
  EXPECT_EQ(HeroDesignerFields("SimpleTransformControlVehicle"), plain);
  // The character's own fields come first.
  const std::vector<std::string> hero = HeroDesignerFields("ARPGPlayer");
  // Guards the iterator arithmetic below: with fewer than four names, end() - 4 would point before
  // the start of the vector.
  ASSERT_GE(hero.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(hero.end() - 4, hero.end()),
            (std::vector<std::string>{"_MoveSpeed", "_anim", "_Target", "_TargetPos"}));
}

}  // namespace
}  // namespace Velmora
