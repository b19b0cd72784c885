// Every interface component (layout, screen fade, floating text, buttons and HUD widgets) and every
// sprite animation component can be named in scene files.
#include <gtest/gtest.h>

#include "velmora/host/reflection/type_registry.h"

namespace Velmora {
namespace {

// Looks each name up as a string, so a component that is renamed or no longer registered fails
// here. "FPSCounter" and "::FPSCounter" are separate entries and both must be found.
TEST(UiRegisteredTypesTest, SceneFilesCanNameEveryComponent) {
  for (const char* name : {"RectTransform",
                           "CanvasScaler",
                           "FadeIn",
                           "PopUpTextUi",
                           "UiTextChangeEffect",
                           "UiTextShow",
                           "UiButtonCombo",
                           "UiButtonSelectManager",
                           "FadeCircles",
                           "UiGunBulletsCountShow",
                           "UiPointsBar",
                           "UiProgressBar",
                           "UiMoveWorldObject",
                           "UiRotateWorldObject",
                           "WorldToScreenPosition",
                           "UiVersionLabel",
                           "DebugScreen",
                           "FPSCounter",
                           "::FPSCounter",
                           "SpriteAnimator2D",
                           "SpriteAnimation2D",
                           "SpriteState"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // An assertion rather than an expectation, because the next line dereferences the pointer. It
    // ends the test at the first missing name, so later names go unchecked in that run.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
}

// The leading "::" selects the type declared outside the namespace. The lookup must not fold the
// two names into one type, and the outer type must still offer its "Fps" field by name.
TEST(UiRegisteredTypesTest, TheFrameCounterOutsideTheNamespaceHasTheSameField) {
  const TypeInfo* outside = TypeRegistry::Find("::FPSCounter");
  ASSERT_NE(outside, nullptr);
  EXPECT_NE(outside, TypeRegistry::Find("FPSCounter"));
  EXPECT_NE(outside->FindField("Fps"), nullptr);
}

}  // namespace
}  // namespace Velmora
