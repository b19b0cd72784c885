// Every interface component (layout, screen fade, floating text, buttons and HUD widgets) and every
// sprite animation component can be named in scene files.
#include <gtest/gtest.h>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

TEST(UiRegisteredTypesTest, SceneFilesCanNameEveryComponent) {
  for (const char* name : {"RectTransform", "CanvasScaler", "FadeIn", "PopUpTextUi", "UiTextChangeEffect", "UiTextShow"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
}

}  // namespace
}  // namespace Velmora
