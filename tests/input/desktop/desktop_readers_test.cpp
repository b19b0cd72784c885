// The desktop readers: keys, mouse and axes feed the same shared values and hub slots the touch
// controls do, with the axis easing and its events, key events within one frame, and the
// editor-only sources silent in the player.
#include <gtest/gtest.h>

#include "input/touch/touch_fixture.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/app/application.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/input/desktop/arrow_key_input.h"
#include "velmora/input/desktop/axis_input.h"
#include "velmora/input/desktop/mouse_click_over_2d_object_event.h"
#include "velmora/input/desktop/pc_joystick.h"
#include "velmora/input/touch/ui_touch_joystick.h"

namespace Velmora {
namespace {

class DesktopReaderTest : public Testing::TouchTest {
 protected:
  void SetUp() override {
    TouchTest::SetUp();
    // Axes that follow their keys at once, so the readers' own easing is what is measured.
    In().DefineAxis({"Horizontal", KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::A, KeyCode::D,
                     1000, 1000});
    In().DefineAxis(
        {"Vertical", KeyCode::DownArrow, KeyCode::UpArrow, KeyCode::S, KeyCode::W, 1000, 1000});
  }
  static FloatReference Shared(const std::shared_ptr<FloatVariable>& v) {
    FloatReference r;
    r.Mode = 1;
    r.FloatObject = v;
    return r;
  }
  void Key(KeyCode key, bool down) {
    Frame(down ? InputEvent::KeyDown(key) : InputEvent::KeyUp(key));
  }
};

TEST_F(DesktopReaderTest, TheArrowKeysThroughAxisInputFeedTheValueTheTouchStickWrites) {
  auto moveX = std::make_shared<FloatVariable>();
  auto& stick = Control<UiTouchJoystick>("Stick", {100, 100}, {200, 200});
  stick._MaxDistance = 50;
  stick._OutputHorizontal = Shared(moveX);
  Down(1, {100, 100});
  Move(1, {150, 100});
  EXPECT_EQ(moveX->Value, 1);  // the finger, fully right
  Up(1, {150, 100});
  EXPECT_EQ(moveX->Value, 0);

  auto& axis = t.MakeWith<AxisInput>("Keys");
  axis.InputName = "Horizontal";
  axis.Value = Shared(moveX);
  axis.Sensitive = FloatReference(1000);
  axis.Gravity = FloatReference(1000);
  Key(KeyCode::RightArrow, true);
  EXPECT_EQ(moveX->Value, 1);  // the key, fully right: the same value
  Key(KeyCode::RightArrow, false);
  t.Step();
  EXPECT_EQ(moveX->Value, 0);
  Key(KeyCode::A, true);
  EXPECT_EQ(moveX->Value, -1);
}

TEST_F(DesktopReaderTest, AxisInputClosesItsShareOfTheGapAndRaisesDownOnceAndReleaseOnce) {
  auto& axis = t.MakeWith<AxisInput>("Axis");
  axis.InputName = "Vertical";
  axis.Sensitive = FloatReference(10);
  axis.Gravity = FloatReference(20);
  std::vector<std::string> raised;
  axis.AxisDownEvent.AddListener([&raised] { raised.push_back("down"); });
  axis.AxisReleaseEvent.AddListener([&raised] { raised.push_back("release"); });
  Key(KeyCode::UpArrow, true);
  // A sixth of the gap per frame at 60 frames a second.
  EXPECT_NEAR(axis.Value.Value(), 1.f / 6, 1e-5f);
  t.Step();
  EXPECT_NEAR(axis.Value.Value(), 1 - (5.f / 6) * (5.f / 6), 1e-5f);
  t.Step(3);  // crosses 0.5 on the fourth frame
  EXPECT_EQ(raised, std::vector<std::string>{"down"});
  t.Step(30);
  EXPECT_EQ(raised, std::vector<std::string>{"down"});
  Key(KeyCode::UpArrow, false);
  t.Step(10);
  EXPECT_EQ(raised, (std::vector<std::string>{"down", "release"}));
  // Negative values raise nothing.
  Key(KeyCode::DownArrow, true);
  t.Step(60);
  EXPECT_NEAR(axis.Value.Value(), -1, 1e-3f);
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(DesktopReaderTest, AKeyPressedAndReleasedInOneFrameRaisesBothDownFirst) {
  auto& keys = t.MakeWith<KeyEvents>("Keys");
  keys.Key = KeyCode::Space;
  std::vector<std::string> raised;
  keys.OnKeyDown.AddListener([&raised] { raised.push_back("down"); });
  keys.OnKeyUp.AddListener([&raised] { raised.push_back("up"); });
  In().Push(InputEvent::KeyDown(KeyCode::Space));
  In().Push(InputEvent::KeyUp(KeyCode::Space));
  t.Step();
  EXPECT_EQ(raised, (std::vector<std::string>{"down", "up"}));
  t.Step();
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(DesktopReaderTest, TheHubsDesktopSlotsAreFedInTheEditorOnlyAndMergeWithTheTouchSlots) {
  auto& stick = t.MakeWith<PcJoystick>("Pc stick");
  stick.JoystickIndex = 2;
  auto& button = t.MakeWith<PcMouseButton>("Pc button");
  button.ButtonIndex = 1;
  Key(KeyCode::RightArrow, true);
  Frame(InputEvent::MouseDown(0, {500, 500}));
  EXPECT_EQ(hub_->_PcJoystick[2], Vector3(0, 0, 0));  // the player is no editor
  EXPECT_EQ(hub_->_PcButtons[1], 0);

  t->GetService<Application>().SetIsEditor(true);
  Frame(InputEvent::MouseUp(0, {500, 500}));
  Frame(InputEvent::MouseDown(0, {500, 500}));
  t.Step();
  EXPECT_EQ(hub_->_PcJoystick[2], Vector3(1, 0, 0));
  EXPECT_EQ(hub_->_Joysticks[2], Vector3(1, 0, 0));  // what a hero reading the hub sees
  EXPECT_EQ(hub_->_PcButtons[1], 1);
  EXPECT_EQ(hub_->_Buttons[1], 1);
  Frame(InputEvent::MouseUp(0, {500, 500}));
  EXPECT_EQ(hub_->_PcButtons[1], 0);
  stick.SetEnabled(false);
  EXPECT_EQ(hub_->_PcJoystick[2], Vector3(0, 0, 0));
}

class ArrowReceiver : public Component, public IArrowKeyInput, public IMousePosition {
  VELMORA_OBJECT(ArrowReceiver, Component)
  static void Describe(TypeBuilder<ArrowReceiver>&) {}

 public:
  void ArrowKeyInput(float x, float y) override { last = {x, y}; }
  void MousePosition(Vector3 p) override { mouse = p; }
  Vector2 last{9, 9};
  Vector3 mouse{-1, -1, -1};
};

TEST_F(DesktopReaderTest, ArrowKeysAndTheMouseReachTheDesignersOwnInterfaces) {
  Entity& e = t.Make("Receiver");
  e.SetActive(false);
  auto& receiver = e.AddComponent<ArrowReceiver>();
  e.AddComponent<ArrowKeyInput>();
  e.AddComponent<MouseInput>();
  e.SetActive(true);
  Key(KeyCode::W, true);
  EXPECT_EQ(receiver.last, Vector2(0, 1));
  Frame(InputEvent::MouseMove({40, 50}));
  EXPECT_EQ(receiver.mouse, Vector3(-1, -1, -1));  // outside the editor
  t->GetService<Application>().SetIsEditor(true);
  t.Step();
  EXPECT_EQ(receiver.mouse, Vector3(40, 50, 0));
}

// A click on a 2D object under an ordinary 2D camera (looking along +z) raises the object's event:
// on its trigger volume, never beside it, on a solid volume or on another object's trigger.
TEST_F(DesktopReaderTest, AClickOnATwoDimensionalTriggerVolumeRaisesItsEvent) {
  Camera& camera = t.MakeWith<Camera>("Main Camera");
  camera.GetEntity().SetTag("MainCamera");
  camera._Orthographic = true;
  camera.GetTransform().SetPosition({0, 0, -10});
  int clicks = 0;
  const auto clickable = [&](const char* name, Vector2 at, bool trigger) -> Entity& {
    auto& volume = t.MakeWith<BoxCollider2D>(name);
    volume._Size = {2, 2};
    volume._IsTrigger = trigger;
    volume.GetTransform().SetPosition({at.x, at.y, 0});
    volume.GetEntity().AddComponent<MouseClickOver2DObjectEvent>()._OnClickEvent.AddListener(
        [&] { ++clicks; });
    return volume.GetEntity();
  };
  clickable("Chest", {3, 2}, true);
  clickable("Wall", {-4, 0}, false);
  t.Step();
  const auto click = [&](Vector3 world) {
    const Vector3 screen = camera.WorldToScreenPoint(world);
    Frame(InputEvent::MouseDown(0, {screen.x, screen.y}));
    Frame(InputEvent::MouseUp(0, {screen.x, screen.y}));
  };
  click({3.5f, 2.5f, 0});
  EXPECT_EQ(clicks, 1);
  click({6, 2, 0});   // beside it
  click({-4, 0, 0});  // a solid volume
  EXPECT_EQ(clicks, 1);
  click({2.2f, 1.2f, 0});
  EXPECT_EQ(clicks, 2);
}

}  // namespace
}  // namespace Velmora
