// The HUD widgets: the animated button, the ammunition display, the points row, the progress bar,
// the element pinned to a world object, the debug panel, the version label and the frame counter.
#include <gtest/gtest.h>

#include "velmora/core/timing/wait_timer.h"
#include "velmora/host/app/application.h"
#include "velmora/host/audio/audio_source.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/input/input.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/text.h"
#include "velmora/ui/widgets/debug_screen.h"
#include "velmora/ui/widgets/fade_circles.h"
#include "velmora/ui/widgets/fps_counter.h"
#include "velmora/ui/widgets/ui_button_combo.h"
#include "velmora/ui/widgets/ui_gun_bullets_count_show.h"
#include "velmora/ui/widgets/ui_move_world_object.h"
#include "velmora/ui/widgets/ui_points_bar.h"
#include "velmora/ui/widgets/ui_progress_bar.h"
#include "velmora/ui/widgets/ui_version_label.h"
#include "velmora/ui/widgets/world_to_screen_position.h"

namespace Velmora {
namespace {

class HudWidgetsTest : public ::testing::Test {
 protected:
  // Each plain Step advances a twentieth of a second, so four steps make 0.2 seconds; tests that
  // need another length use StepWith.
  HudWidgetsTest() : t(1, 0.05f) {}
  Testing::TestWorld t;
};

// The scale is set before the component is added, because the button takes its own size from it
// and drops to zero at once, before any step has run.
TEST_F(HudWidgetsTest, AComboButtonPopsInAndAClickSoundsPunchesAndThenRaisesItsEvent) {
  Entity& e = t.Make("Play");
  e.GetTransform().SetLocalScale({2, 2, 2});
  Button& button = e.AddComponent<Button>();
  auto& combo = e.AddComponent<UiButtonCombo>();
  int after = 0;
  combo.OnAfterClickAnimation.AddListener([&] { ++after; });
  EXPECT_EQ(e.GetTransform().LocalScale(), (Vector3{0, 0, 0}));
  t.Step(4);  // 0.1 seconds to its own size
  EXPECT_EQ(e.GetTransform().LocalScale(), (Vector3{2, 2, 2}));

  button.Click();
  Entity* sound = t->Find("Play Button Sound");
  // The pointer is dereferenced below, so a missing sound entity must end the test here.
  ASSERT_NE(sound, nullptr);
  EXPECT_TRUE(sound->GetComponent<AudioSource>()->IsPlaying());
  EXPECT_NE(sound->GetComponent<AudioSource>()->clip, nullptr);
  // Two steps are 0.1 seconds into the punch: the scale is off its rest value and the event is
  // still pending. Three more bring it to 0.25 seconds, by when the scale is back and the event
  // has been raised once.
  t.Step(2);
  EXPECT_NE(e.GetTransform().LocalScale().x, 2);  // punched
  EXPECT_EQ(after, 0);
  t.Step(3);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(e.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
  button.Click();
  EXPECT_EQ(t->FindAll<AudioSource>().size(), 1u);  // one sound entity for the scene
}

// Switching off and on restarts the growth from a part-grown scale. The size to grow to must stay
// the one held at the start, here 1, and not whatever scale the entity had when it was shown
// again.
TEST_F(HudWidgetsTest, AComboButtonShownAgainWhilePoppingInKeepsItsOwnSize) {
  Entity& e = t.Make("Menu");
  e.AddComponent<UiButtonCombo>();
  t.Step(2);  // half grown
  e.SetActive(false);
  e.SetActive(true);
  t.Step(4);
  EXPECT_EQ(e.GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

// Outside a reload the bar is the count over ten, so 7 bullets fill 0.7 of it. While Reload is set
// the bar shows BarTang instead, here 0.25, whatever the count is.
TEST_F(HudWidgetsTest, TheAmmunitionShowsTheCountAndFillsTheBarByTenOrByTheReload) {
  auto& show = t.MakeWith<UiGunBulletsCountShow>("Ammo");
  Text& number = show.GetEntity().AddComponent<Text>();
  Image& bar = show.GetEntity().AddComponent<Image>();
  show._NumberText = Handle<Text>(&number);
  show._Bar = Handle<Image>(&bar);
  EXPECT_EQ(UiGunBulletsCountShow::_Instance.TryGet(), &show);
  show.BulletNumber = 7;
  t.Step();
  EXPECT_EQ(number.text, "7");
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.7f);
  show.Reload = true;
  show.BarTang = 0.25f;
  t.Step();
  EXPECT_FLOAT_EQ(bar.fillAmount, 0.25f);
  // The first display keeps the shared instance; one made later does not replace it.
  auto& second = t.MakeWith<UiGunBulletsCountShow>("Other");
  EXPECT_NE(UiGunBulletsCountShow::_Instance.TryGet(), &second);
}

TEST_F(HudWidgetsTest, APointsRowRedrawsAllItsIconsOnlyWhenItsValueChanges) {
  Entity& icon = t.Make("Heart");
  auto& row = t.MakeWith<UiPointsBar>("Hearts");
  row._PointTemplate = EntityReference(Handle<Entity>(&icon));
  row._Offset = {30, 0, 0};
  row._CurrentPoints = FloatReference(2.5f);
  t.Step();
  Entity& bar = row.GetEntity();
  // 2.5 points round up to 3 icons. Child(2) is read next, so the count has to hold; at 30 pixels
  // apart the third icon sits at 2 * 30 = 60.
  ASSERT_EQ(bar.ChildCount(), 3u);  // a started point shows
  EXPECT_EQ(bar.Child(2).GetTransform().LocalPosition(), (Vector3{60, 0, 0}));
  // The handle turns false once its entity is destroyed, which tells a redraw from icons left in
  // place even when the count stays equal.
  Handle<Entity> first(&bar.Child(0));
  t.Step();
  EXPECT_TRUE(first);  // the same value: nothing redrawn
  // Going from 3 icons to 1 rebuilds the row instead of trimming it, so even the first icon is
  // replaced.
  row._CurrentPoints = FloatReference(1);
  t.Step();
  EXPECT_FALSE(first);
  EXPECT_EQ(bar.ChildCount(), 1u);
  row._CurrentPoints = FloatReference(0);
  t.Step();
  EXPECT_EQ(bar.ChildCount(), 0u);
}

// An infinite value has no finite icon count, so the row must stop at kMaxIcons and say so in the
// log.
TEST_F(HudWidgetsTest, AnEndlessPointsValueDrawsAtMostTheCapWithAWarning) {
  Entity& icon = t.Make("Star");
  auto& row = t.MakeWith<UiPointsBar>("Stars");
  row._PointTemplate = EntityReference(Handle<Entity>(&icon));
  row._CurrentPoints = FloatReference(std::numeric_limits<float>::infinity());
  t.Step();
  EXPECT_EQ(row.GetEntity().ChildCount(), static_cast<size_t>(UiPointsBar::kMaxIcons));
  EXPECT_TRUE(t.LogContains("icons drawn"));
}

TEST_F(HudWidgetsTest, AProgressBarRefillsToItsMaximumAndStaysThere) {
  auto& bar = t.MakeWith<UiProgressBar>("Stamina");
  Image& image = bar.GetEntity().AddComponent<Image>();
  bar._UiBar = Handle<Image>(&image);
  bar._MaxValue = FloatReference(10);
  bar._RefilSpeed = FloatReference(2);
  bar._AutoRefill.SetValue(true);
  // Ten steps of 0.5 seconds at 2 a second can add 10, the whole maximum. The further step could
  // add 1 more, and the value must still read 10.
  t.StepWith(0.5f, 10);  // 5 seconds at 2 a second
  EXPECT_FLOAT_EQ(bar._CurrentValue.Value(), 10);
  t.StepWith(0.5f);
  EXPECT_FLOAT_EQ(bar._CurrentValue.Value(), 10);
  EXPECT_FLOAT_EQ(image.fillAmount, 1);
  bar._MaxValue = FloatReference(0);
  t.Step();
  EXPECT_EQ(image.fillAmount, 0);  // not NaN
}

TEST_F(HudWidgetsTest, APinnedElementFollowsItsTargetAndShowsItsObjectWhileTheTargetIsActive) {
  Camera& camera = t.MakeWith<Camera>("Main Camera");
  camera.GetEntity().SetTag("MainCamera");
  camera.GetTransform().SetPosition({0, 0, -10});
  camera._Orthographic = true;
  // A size of 5 is half the view's height: 10 units over 720 pixels is 72 pixels a unit, so the
  // target at x = 1 appears at 640 + 72 = 712.
  camera._OrthographicSize = 5;
  Entity& target = t.Make("Chest");
  target.GetTransform().SetPosition({1, 0, 0});
  Entity& marker = t.Make("Marker");
  auto& pin = t.MakeWith<WorldToScreenPosition>("Pin");
  pin.UiObject = EntityReference(Handle<Entity>(&marker));
  pin.TargetWorldObject = EntityReference(Handle<Entity>(&target));
  t.Step();  // finds the camera only
  EXPECT_EQ(pin.GetTransform().Position(), (Vector3{0, 0, 0}));
  t.Step();
  EXPECT_NEAR(pin.GetTransform().Position().x, 640 + 72, 1e-3f);
  EXPECT_TRUE(marker.ActiveSelf());
  // The pin moves its own transform, while the marker is only switched on and off to match the
  // target's active state.
  target.SetActive(false);
  t.Step();
  EXPECT_FALSE(marker.ActiveSelf());
}

TEST_F(HudWidgetsTest, TheDebugPanelAppendsLinesAndASecondPanelRemovesItself) {
  Entity& e = t.Make("Debug");
  Text& text = e.AddComponent<Text>();
  text.text = "log";
  auto& panel = e.AddComponent<DebugScreen>();
  Entity& other = t.Make("Debug 2");
  other.AddComponent<Text>();
  other.AddComponent<DebugScreen>();
  panel.Debug("one");
  // The shared instance is still the first panel although a second was added, so both lines land
  // in the same text, each after a line break.
  DebugScreen::_instance->Debug("two");
  EXPECT_EQ(text.text, "log\none\ntwo");
  t.Step();
  EXPECT_EQ(t->Find("Debug 2"), nullptr);
}

TEST_F(HudWidgetsTest, TheVersionLabelAndTheFrameCounterShowTheirTexts) {
  Entity& e = t.Make("Labels");
  Text& version = e.AddComponent<Text>();
  e.AddComponent<UiVersionLabel>();
  Entity& f = t.Make("Fps");
  Text& fps = f.AddComponent<Text>();
  f.AddComponent<FPSCounter>().Fps = Handle<Text>(&fps);
  Entity& g = t.Make("Global fps");
  Text& globalFps = g.AddComponent<Text>();
  g.AddComponent<::FPSCounter>().Fps = Handle<Text>(&globalFps);
  // A frame of 0.03 seconds gives 1 / 0.03 = 33.3, shown as 33. At half speed the scaled time
  // would be 0.015 and the counter would show about twice that.
  t->GetTime().SetTimeScale(0.5f);  // the counter reads unscaled time
  t.StepWith(0.03f);
  EXPECT_EQ(version.text, std::string("v") + Application::Version());
  EXPECT_EQ(fps.text, "fps 33");
  EXPECT_EQ(globalFps.text, "fps 33");
  t.StepWith(0);  // a frame of no time leaves the count
  EXPECT_EQ(fps.text, "fps 33");
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(HudWidgetsTest, FadeCirclesFadeTheSpriteToClearAndSwitchTheEntityOff) {
  Entity& e = t.Make("Circle");
  auto& renderer = e.AddComponent<SpriteRenderer>();
  auto& circles = e.AddComponent<FadeCircles>();
  // The flag is set after the component was added, so the entity is switched off and on again to
  // run the enable step with the flag in place.
  circles._OnEnable = true;
  e.SetActive(false);
  e.SetActive(true);
  // After 0.1 seconds half of the alpha is left; by 0.25 seconds the fade has ended and the entity
  // has switched itself off.
  t.Step(2);
  EXPECT_NEAR(renderer.color.a, 0.5f, 1e-5f);
  EXPECT_EQ(renderer.color.r, 0);
  t.Step(3);
  EXPECT_FALSE(e.ActiveSelf());
}

TEST_F(HudWidgetsTest, DraggingAWorldObjectsHandleMovesItAndSwitchingOffRemovesTheHandle) {
  Camera& camera = t.MakeWith<Camera>("Main Camera");
  camera.GetEntity().SetTag("MainCamera");
  camera.GetTransform().SetPosition({0, 0, -10});
  camera._Orthographic = true;
  camera._OrthographicSize = 5;  // 72 pixels a unit, the origin at (640, 360)
  t.MakeWith<Canvas>("Canvas");
  Entity& knob = t.Make("Knob");  // the handle template: a pressable square
  knob.AddComponent<RectTransform>().size = {40, 40};
  knob.AddComponent<Image>();
  knob.AddComponent<Selectable>();
  knob.SetActive(false);
  Entity& box = t.Make("Box");
  auto& gizmo = box.AddComponent<UiMoveWorldObject>();
  gizmo._UiObjectTemplate = EntityReference(Handle<Entity>(&knob));
  knob.SetActive(true);
  t.Step(2);
  ASSERT_TRUE(gizmo._uiObject);
  EXPECT_EQ(gizmo._uiObject->GetTransform().Position(), (Vector3{640, 360, 0}));

  // Pushed events take effect in the following Step, so each push is paired with one before
  // anything is checked.
  Input& input = t->GetService<Input>();
  input.Push(InputEvent::MouseDown(0, {640, 360}));
  t.Step();
  EXPECT_TRUE(gizmo._move);
  // The pointer moves 144 pixels, and 144 / 72 makes 2 world units. The release comes at the same
  // point, so it ends the drag without moving the box further.
  input.Push(InputEvent::MouseMove({640 + 144, 360}));
  t.Step();
  EXPECT_NEAR(box.GetTransform().Position().x, 2, 1e-3f);  // two units right, as far away
  input.Push(InputEvent::MouseUp(0, {640 + 144, 360}));
  t.Step();
  EXPECT_FALSE(gizmo._move);
  EXPECT_NEAR(gizmo._uiObject->GetTransform().Position().x, 640 + 144, 1e-2f);

  // A copy of the handle is kept so the entity itself can be watched, whatever the component does
  // with its own field. No step runs before the check: disabling must remove the entity at once.
  Handle<Entity> handle = gizmo._uiObject;
  gizmo.SetEnabled(false);
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace Velmora
