// The popups: what the button and the text panel are built of and where, their 0.05 s growth and
// shrink, showing or hiding twice, showing during a shrink, and following the anchor on screen.
#include <gtest/gtest.h>

#include "velmora/host/camera/camera.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/shadow.h"
#include "velmora/host/ui/text.h"
#include "velmora/ui/windows/ui_button_pop.h"
#include "velmora/ui/windows/ui_text_panel_pop.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Frames of 1/80 s: the 0.05 s growth takes four of them.
struct PopupStage {
  // The step is 0.0125 s, so the 0.05 s growth ends exactly on the fourth frame and two frames
  // give its midpoint. The anchor stands at (1, 2, 0), ten units in front of the camera.
  PopupStage() : t(1, 0.0125f) {
    Entity& eye = t.Make("Main Camera");
    eye.SetTag("MainCamera");
    eye.GetTransform().SetPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
    canvas = &t.Make("Canvas");
    canvas->AddComponent<Canvas>();
    popupParent = &t.Make("PopupParent", canvas);
    anchor = &t.Make("Chest");
    anchor->GetTransform().SetPosition({1, 2, 0});
  }
  // Screen depth is dropped to 0 because the popups are expected to lie flat at z 0. The camera is
  // read at the time of the call, so a test that moves it must call this after the move to get a
  // current expectation.
  Vector3 ScreenOf(Vector3 world) const {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y, 0};
  }

  TestWorld t;
  Camera* camera;
  Entity* canvas;
  Entity* popupParent;
  Entity* anchor;
};

// Each call adds another component to the same anchor, so a test can have two independent popups
// there. The offset lifts the followed point by one unit: an anchor at (1, 2, 0) puts the button
// where (1, 3, 0) appears on the screen.
UiButtonPop& MakeButtonPop(PopupStage& s) {
  UiButtonPop& pop = s.anchor->AddComponent<UiButtonPop>();
  pop._ButtonColor = {0.2f, 0.4f, 0.6f, 1};
  pop._ButtonSize = {160, 50};
  pop._Offset = {0, 1, 0};
  pop._Text = StringReference("Open");
  pop._FontSize = 22;
  pop._FontColor = Color::White();
  return pop;
}

TEST(UiButtonPopTest, BuildsAShadowedSlicedButtonWithItsCaptionUnderThePopupParent) {
  PopupStage s;
  UiButtonPop& pop = MakeButtonPop(s);
  int clicks = 0;
  pop._OnClickEvent.AddListener([&clicks] { ++clicks; });
  pop.ShowPanel();
  // An assertion rather than an expectation, because the next line dereferences the handle.
  ASSERT_TRUE(pop._ButtonObject);
  Entity& button = *pop._ButtonObject;
  EXPECT_EQ(button.Parent(), s.popupParent);
  EXPECT_EQ(button.GetComponent<RectTransform>()->Size(), (Vector2{160, 50}));
  const Image& image = *button.GetComponent<Image>();
  EXPECT_EQ(image.type, ImageType::Sliced);
  EXPECT_EQ(image.color, (Color{0.2f, 0.4f, 0.6f, 1}));
  EXPECT_NE(button.GetComponent<Shadow>(), nullptr);
  const Text& caption = *button.Child(0).GetComponent<Text>();
  EXPECT_EQ(caption.text, "Open");
  EXPECT_EQ(caption.fontSize, 22);
  EXPECT_EQ(caption.color, Color::White());
  EXPECT_EQ(caption.alignment, TextAnchor::MiddleCenter);
  // The caption gets the full size of the button, so that middle-centre alignment centres the
  // words on the button itself.
  EXPECT_EQ(button.Child(0).GetComponent<RectTransform>()->Size(), (Vector2{160, 50}));

  // The click goes in through the built Button component and has to come out of the popup's own
  // event, which proves the two are wired together.
  button.GetComponent<Button>()->Click();
  EXPECT_EQ(clicks, 1);
}

TEST(UiButtonPopTest, GrowsInOverFiftyMillisecondsAndShowingAgainBuildsNothingNew) {
  PopupStage s;
  UiButtonPop& pop = MakeButtonPop(s);
  pop.ShowPanel();
  Entity& button = *pop._ButtonObject;
  EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{0, 0, 0}));
  // Two frames are 0.025 s of 0.05 s, so the scale is 0.5.
  s.t.Step(2);
  EXPECT_NEAR(button.GetTransform().LocalScale().x, 0.5f, 1e-5f);
  // A second show halfway must neither add a child nor restart the growth. Three more frames bring
  // the total to 0.0625 s, past the end; counted from a restart they would be only 0.0375 s and
  // the scale would still be below 1.
  pop.ShowPanel();
  EXPECT_EQ(s.popupParent->ChildCount(), 1u);
  s.t.Step(3);
  EXPECT_EQ(button.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

TEST(UiButtonPopTest, HidingShrinksThenDestroysAndShowingDuringTheShrinkDoesNothing) {
  PopupStage s;
  UiButtonPop& pop = MakeButtonPop(s);
  pop.ShowPanel();
  s.t.StepSeconds(0.1f);
  // A handle copy is kept instead of a reference, since it is tested after the entity has been
  // destroyed and a reference would dangle by then.
  Handle<Entity> button = pop._ButtonObject;
  pop.HidePanel();
  s.t.Step(2);
  EXPECT_NEAR(button->GetTransform().LocalScale().x, 0.5f, 1e-5f);
  pop.ShowPanel();  // still present while it shrinks
  EXPECT_EQ(s.popupParent->ChildCount(), 1u);
  // The ignored show has not cancelled the shrink: it runs to its end, destroys the button and
  // empties the popup's own handle, which is what allows a later show to build again.
  s.t.StepSeconds(0.1f);
  EXPECT_FALSE(button);
  EXPECT_FALSE(pop._ButtonObject);
  EXPECT_EQ(s.popupParent->ChildCount(), 0u);

  pop.HidePanel();  // nothing to hide
  pop.ShowPanel();  // gone, so built again
  EXPECT_EQ(s.popupParent->ChildCount(), 1u);
}

TEST(UiButtonPopTest, FollowsItsAnchorOnTheScreenEveryFrame) {
  PopupStage s;
  UiButtonPop& pop = MakeButtonPop(s);
  pop.ShowPanel();
  Entity& button = *pop._ButtonObject;
  // No frame has run yet, so ShowPanel itself must place the button; otherwise it would appear in
  // the wrong spot until the next update.
  EXPECT_EQ(button.GetTransform().Position(), s.ScreenOf({1, 3, 0}));
  s.anchor->GetTransform().SetPosition({-2, 0, 0});
  s.t.Step();
  EXPECT_EQ(button.GetTransform().Position(), s.ScreenOf({-2, 1, 0}));
  // Only the camera moves here. The world point stays (-2, 1, 0), but its screen position changes,
  // so following the anchor's movement alone would not be enough.
  s.camera->GetTransform().SetPosition({3, 0, -10});
  s.t.Step();
  EXPECT_EQ(button.GetTransform().Position(), s.ScreenOf({-2, 1, 0}));
}

TEST(UiButtonPopTest, ShowsOnEnableAndHidesOnDisableOnlyWhenAsked) {
  PopupStage s;
  // The anchor is switched off first so that both flags are set before the enable hook runs; set
  // afterwards, ShowOnEnable would come too late.
  s.anchor->SetActive(false);
  UiButtonPop& quiet = MakeButtonPop(s);
  UiButtonPop& eager = MakeButtonPop(s);
  eager.ShowOnEnable = true;
  eager.HideOnDisable = true;
  s.anchor->SetActive(true);
  EXPECT_FALSE(quiet._ButtonObject);
  ASSERT_TRUE(eager._ButtonObject);
  quiet.ShowPanel();
  s.t.StepSeconds(0.1f);
  // The eager popup's shrink still has to finish although its anchor is now inactive. The quiet
  // one's button stays, because it hangs under the popup parent and not under the anchor.
  s.anchor->SetActive(false);
  s.t.StepSeconds(0.1f);
  EXPECT_FALSE(eager._ButtonObject);
  EXPECT_TRUE(quiet._ButtonObject);
}

TEST(UiButtonPopTest, WithoutThePopupParentNothingIsBuilt) {
  PopupStage s;
  s.t->DestroyImmediate(*s.popupParent);
  UiButtonPop& pop = MakeButtonPop(s);
  EXPECT_THROW(pop.ShowPanel(), MissingReference);
  EXPECT_FALSE(pop._ButtonObject);
  // The failed show must also leave no half-built button behind under the canvas.
  EXPECT_EQ(s.canvas->ChildCount(), 0u);
}

TEST(UiTextPanelPopTest, IsBuiltUnderTheCanvasWithoutShadowOrButtonAndGrowsAndShrinksTheSame) {
  PopupStage s;
  UiTextPanelPop& pop = s.anchor->AddComponent<UiTextPanelPop>();
  pop._PanelSize = {240, 80};
  pop._Text = StringReference("A locked chest");
  pop.ShowPanel();
  ASSERT_TRUE(pop._panelObject);
  Entity& panel = *pop._panelObject;
  EXPECT_EQ(panel.Parent(), s.canvas);
  EXPECT_EQ(panel.GetComponent<Shadow>(), nullptr);
  EXPECT_EQ(panel.GetComponent<Button>(), nullptr);
  EXPECT_EQ(panel.GetComponent<Image>()->type, ImageType::Sliced);
  EXPECT_EQ(panel.Child(0).GetComponent<Text>()->text, "A locked chest");
  // No offset is set here, so the panel sits on the anchor's own point, (1, 2, 0).
  EXPECT_EQ(panel.GetTransform().Position(), s.ScreenOf({1, 2, 0}));
  s.t.StepSeconds(0.1f);
  EXPECT_EQ(panel.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  pop.HidePanel();
  s.t.StepSeconds(0.1f);
  EXPECT_FALSE(pop._panelObject);
}

}  // namespace
}  // namespace Velmora
