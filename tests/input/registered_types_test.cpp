// Scene files can name every pointer widget and desktop reader.
#include <gtest/gtest.h>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

TEST(InputRegisteredTypesTest, SceneFilesCanNameEveryPointerWidgetAndDesktopReader) {
  for (const char* name : {"UiBehaviourEvents", "UiButton", "UiJoyStick", "UiPad", "TouchInput",
                           "AxisInput", "KeyEvents", "ArrowKeyInput", "MouseInput", "PcJoystick",
                           "PcMouseButton", "MouseClickOver2DObjectEvent"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
}

}  // namespace
}  // namespace Velmora
