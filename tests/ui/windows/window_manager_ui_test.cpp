// The window manager: one window open at a time, its half-second stretch at any frame rate, a
// repeated or empty request, a window reopened mid-stretch, and a second manager in the scene.
#include <gtest/gtest.h>

#include <vector>

#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/ui/windows/set_window.h"
#include "velmora/ui/windows/window_manager_ui.h"

namespace Velmora {
namespace {

using Testing::TestWorld;
using WindowType = WindowManagerUi::WindowTypeEnum;

// The windows vector keeps creation order, and the named accessors and Active() rely on it: 0 is
// main, 1 is game, 2 is failed. Its pointers do not own the entities, so they must not be used
// after one is destroyed.
struct WindowStage {
  explicit WindowStage(float delta = 1.f / 60.f) : t(1, delta) {
    manager = &t.MakeWith<WindowManagerUi>("Windows");
    for (WindowType type :
         {WindowType::MainWindow, WindowType::GameWindow, WindowType::LevelFaildWindow}) {
      Entity& window = t.Make("Window " + std::to_string(static_cast<int>(type)));
      windows.push_back(&window);
      manager->_List.push_back({type, window});
    }
  }
  Entity& main() { return *windows[0]; }
  Entity& game() { return *windows[1]; }
  Entity& failed() { return *windows[2]; }
  std::vector<bool> Active() const {
    std::vector<bool> out;
    for (Entity* window : windows) out.push_back(window->ActiveSelf());
    return out;
  }

  TestWorld t;
  WindowManagerUi* manager;
  std::vector<Entity*> windows;
};

// The main window opens although the test asks for none, so it is the manager's initial choice.
// The opening frame only sets the starting scale (0, 2, 0); the stretch moves on from the next
// frame.
TEST(WindowManagerUiTest, OpensTheWantedWindowFromNoWidthAndDoubleHeightAndClosesTheRest) {
  WindowStage s;
  s.t.Step();
  EXPECT_EQ(s.Active(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(s.main().GetTransform().LocalScale(), (Vector3{0, 2, 0}));
  EXPECT_EQ(s.manager->AppliedWindow(), WindowType::MainWindow);

  // Each step goes part of the way from the last scale towards (1, 1, 1).
  float lastX = 0;
  // Twenty frames of 1/60 s are a third of a second, short of the half second, so the width must
  // grow in each of them and still be below 1 at the end.
  for (int frame = 0; frame < 20; ++frame) {
    s.t.Step();
    const Vector3 scale = s.main().GetTransform().LocalScale();
    EXPECT_GT(scale.x, lastX);
    EXPECT_LT(scale.y, 2);
    EXPECT_EQ(scale.x, scale.z);
    // All axes share one progress value on the way from (0, 2, 0) to (1, 1, 1), so height and
    // width add up to 2: a width of 0.25 goes with a height of 1.75.
    EXPECT_FLOAT_EQ(scale.y, 2 - scale.x);
    lastX = scale.x;
  }
  EXPECT_LT(lastX, 1);

  // Writing the field changes nothing by itself; the manager compares and applies it in its next
  // frame.
  s.manager->_CurrentWindow = WindowType::LevelFaildWindow;
  s.t.Step();
  EXPECT_EQ(s.Active(), (std::vector<bool>{false, false, true}));
}

TEST(WindowManagerUiTest, AnOpenedWindowHasItsFullScaleOnceHalfASecondHasPassedAtAnyFrameRate) {
  // Half a second is not a whole number of 0.3 s or 0.75 s frames, so the last frame overshoots.
  // The scale must then stop at exactly (1, 1, 1) instead of passing it.
  for (float delta : {1.f / 60.f, 1.f / 30.f, 0.1f, 0.3f, 0.75f}) {
    WindowStage s(delta);
    s.t.Step();  // the window opens in this frame
    s.t.StepSeconds(WindowManagerUi::kOpenTime);
    EXPECT_EQ(s.main().GetTransform().LocalScale(), (Vector3{1, 1, 1})) << delta;
  }
}

TEST(WindowManagerUiTest, TheSameWindowAskedForAgainIsNotAnimatedAgainAndNoneClosesEveryWindow) {
  WindowStage s;
  s.t.Step();
  s.t.StepSeconds(1);
  s.manager->_CurrentWindow = WindowType::MainWindow;
  s.t.Step();
  // Had the window been opened again, this frame would show (0, 2, 0).
  EXPECT_EQ(s.main().GetTransform().LocalScale(), (Vector3{1, 1, 1}));

  s.manager->_CurrentWindow = WindowType::None;
  s.t.Step();
  EXPECT_EQ(s.Active(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(s.manager->AppliedWindow(), WindowType::None);
}

TEST(WindowManagerUiTest, EntriesOfOneTypeOpenTogether) {
  WindowStage s;
  Entity& second = s.t.Make("Second game window");
  // The list is searched to its end rather than up to the first match, so both game entries become
  // active and both start their stretch.
  s.manager->_List.push_back({WindowType::GameWindow, second});
  s.manager->_CurrentWindow = WindowType::GameWindow;
  s.t.Step();
  EXPECT_TRUE(s.game().ActiveSelf());
  EXPECT_TRUE(second.ActiveSelf());
  EXPECT_EQ(second.GetTransform().LocalScale(), (Vector3{0, 2, 0}));
}

// An entry without its window is reported once, naming it; the entries after it still switch and
// the open window settles instead of starting its stretch again every frame.
TEST(WindowManagerUiTest, AnEntryWithoutItsWindowIsReportedOnceAndTheOthersStillSwitch) {
  WindowStage s;
  s.manager->_List.insert(s.manager->_List.begin() + 1, {WindowType::DialogWindow, {}});
  s.t.Step();
  EXPECT_EQ(s.Active(), (std::vector<bool>{true, false, false}));
  s.t.StepSeconds(1);
  EXPECT_EQ(s.main().GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  s.manager->_CurrentWindow = WindowType::LevelFaildWindow;
  s.t.Step();
  EXPECT_EQ(s.Active(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(s.t.Faults(), (std::vector<std::string>{
                              "Fault in WindowManagerUi.OnFrame on \"Windows\": _List[1]: missing "
                              "reference: Entity in _WindowObject",
                          }));
  EXPECT_EQ(s.t.FaultOccurrences(), 2u);  // once for each switch
}

TEST(WindowManagerUiTest, AWindowReopenedMidStretchFollowsOnlyItsNewStretch) {
  WindowStage s(0.1f);
  s.t.Step();   // main opens
  s.t.Step(2);  // 0.2 s into its stretch
  s.manager->_CurrentWindow = WindowType::GameWindow;
  s.t.Step();
  s.manager->_CurrentWindow = WindowType::MainWindow;
  s.t.Step();  // reopened: (0, 2, 0) again
  EXPECT_EQ(s.main().GetTransform().LocalScale(), (Vector3{0, 2, 0}));
  // Six frames of 0.1 s have now passed since the first opening but only two since the second. If
  // the old stretch were still running, it would have set the full scale by now.
  s.t.Step(2);  // the first stretch's half second is over; the new one is not
  EXPECT_LT(s.main().GetTransform().LocalScale().x, 1);
  EXPECT_GT(s.main().GetTransform().LocalScale().y, 1);
  s.t.StepSeconds(0.4f);
  EXPECT_EQ(s.main().GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

TEST(WindowManagerUiTest, ASecondManagerDestroysItsOwnEntityAndTheFirstKeepsTheRole) {
  WindowStage s;
  Entity& later = s.t.Make("Later windows");
  // The manager removes its whole entity, so the reference goes stale; only the handle can be
  // asked whether it still exists.
  Handle<Entity> laterHandle = later;
  later.AddComponent<WindowManagerUi>();
  s.t.Step();
  EXPECT_FALSE(laterHandle);
  EXPECT_EQ(WindowManagerUi::_Instance.TryGet(), s.manager);

  // Once the first is gone the next one created takes the role.
  s.t->Destroy(s.manager->GetEntity());
  // The frame lets the destruction take effect, so that the role is free before the next manager
  // is created. That one must hold it at once, without a frame of its own.
  s.t.Step();
  WindowManagerUi& next = s.t.MakeWith<WindowManagerUi>("Next windows");
  EXPECT_EQ(WindowManagerUi::_Instance.TryGet(), &next);
}

TEST(SetWindowTest, WritesItsWindowIntoTheManagerAndFaultsWithoutOne) {
  WindowStage s;
  SetWindow& button = s.t.MakeWith<SetWindow>("Play button");
  button._Window = WindowType::GameWindow;
  button.SetCurrentWindow();
  EXPECT_EQ(s.manager->_CurrentWindow, WindowType::GameWindow);
  s.t.Step();
  EXPECT_EQ(s.Active(), (std::vector<bool>{false, true, false}));

  // Removal is immediate here, so the call that follows meets an absent manager and must throw
  // instead of writing into a dead one.
  s.t->DestroyImmediate(s.manager->GetEntity());
  EXPECT_THROW(button.SetCurrentWindow(), MissingReference);
}

TEST(WindowRegisteredTypesTest, SceneFilesCanNameTheWindowsAndPopups) {
  for (const char* name : {"WindowManagerUi", "SetWindow", "UiButtonPop", "UiTextPanelPop"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
  // The result is dereferenced unchecked because the loop above has already asserted that this
  // name is registered.
  const TypeInfo& set = *TypeRegistry::Find("SetWindow");
  EXPECT_NE(set.FindOperation("SetCurrentWindow"), nullptr);
}

}  // namespace
}  // namespace Velmora
