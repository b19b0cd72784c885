// The interface event system: pointer over elements, selection, clicks and forwarded events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/ui/ui_fixture.h"
#include "velmora/host/ui/canvas_group.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;

class EventSystemTest : public Testing::UiTest {
 protected:
  // Press and release fall in separate frames, so the press is handled and held before the release
  // arrives. After the call the finger is up again.
  void Tap(int finger, Vector2 at) {
    In().Push(InputEvent::FingerDown(finger, at));
    t.Step();
    In().Push(InputEvent::FingerUp(finger, at));
    t.Step();
  }
  int clicks_ = 0;
};

// What a frame hook sees of a touch in the frame it began, like a touch control does.
struct TouchProbe : Component {
  VELMORA_OBJECT(TouchProbe, Component)
  std::vector<std::string> seen;
  // Reads the event system from inside a frame hook, so a recorded line shows that the touch was
  // already raycast and its selection made before the hooks ran.
  void OnFrame() override {
    Input& input = GetWorld().GetService<Input>();
    auto& events = GetWorld().GetService<EventSystem>();
    for (int i = 0; i < input.TouchCount(); ++i) {
      const Touch& touch = input.GetTouch(i);
      // Finger 3 is released in the second frame; without this test a touch in its last phase
      // could add a line of its own.
      if (touch.phase != TouchPhase::Began) continue;
      Entity* selected = events.SelectedEntity();
      seen.push_back(std::string(events.IsPointerOverElement(touch.fingerId) ? "over" : "off") +
                     " " + (selected ? selected->Name() : "none"));
    }
  }
};

TEST_F(EventSystemTest, ATouchThatBeganIsOverItsElementAndSelectsItInTheSameFrameHooks) {
  MakeButton("Stick", {50, 50});
  auto& probe = t.MakeWith<TouchProbe>("Probe");
  In().Push(InputEvent::FingerDown(3, {55, 52}));
  t.Step();
  // The release and the new press share a frame. Finger 4 lands on nothing, which clears the
  // selection of Stick, hence "off none".
  In().Push(InputEvent::FingerUp(3, {55, 52}));
  In().Push(InputEvent::FingerDown(4, {150, 80}));  // over nothing
  t.Step();
  EXPECT_THAT(probe.seen, ElementsAre("over Stick", "off none"));
}

TEST_F(EventSystemTest, PressingSelectsOnlyInteractableButtonsAndOtherPressesClearTheSelection) {
  MakeButton("On", {30, 50});
  MakeButton("Off", {100, 50}, false);
  Button& grouped = MakeButton("Grouped", {170, 50});
  // The button's own flag stays on, so its refusal can come just from the group.
  grouped.GetEntity().AddComponent<CanvasGroup>().interactable = false;
  struct Case {
    Vector2 at;
    const char* selected;  // after the press
  };
  // "On" is pressed again before each refused press, so a null result proves that a selection was
  // cleared and not that there was none.
  const Case cases[] = {
      {{30, 50}, "On"},
      {{100, 50}, nullptr},  // not interactable: not selected, and the old selection is gone
      {{30, 50}, "On"},
      {{170, 50}, nullptr},  // switched off by its canvas group
      {{30, 50}, "On"},
      {{100, 90}, nullptr},  // pressing nothing
  };
  int finger = 0;
  for (const Case& c : cases) {
    In().Push(InputEvent::FingerDown(++finger, c.at));
    t.Step();
    Entity* selected = Events().SelectedEntity();
    // A missing selection is compared as the text "none", which avoids reading a name through a
    // null pointer.
    EXPECT_EQ(selected ? selected->Name() : "none", c.selected ? c.selected : "none")
        << "press at " << c.at.x;
    In().Push(InputEvent::FingerUp(finger, c.at));
    t.Step();
  }
}

TEST_F(EventSystemTest, AClickIsAPressAndAReleaseOverTheSameInteractableButton) {
  Button& a = MakeButton("A", {30, 50});
  Button& b = MakeButton("B", {100, 50});
  int aClicks = 0, bClicks = 0;
  a.onClick.AddListener([&] { ++aClicks; });
  b.onClick.AddListener([&] { ++bClicks; });

  Tap(1, {30, 50});
  EXPECT_EQ(aClicks, 1);

  In().Push(InputEvent::FingerDown(2, {30, 50}));  // slides off A onto B
  t.Step();
  In().Push(InputEvent::FingerMove(2, {100, 50}));
  t.Step();
  In().Push(InputEvent::FingerUp(2, {100, 50}));
  t.Step();
  EXPECT_EQ(aClicks, 1);
  EXPECT_EQ(bClicks, 0);

  In().Push(InputEvent::FingerDown(3, {30, 50}));  // cancelled by the system
  t.Step();
  In().Push(InputEvent::FingerCancel(3, {30, 50}));
  t.Step();
  EXPECT_EQ(aClicks, 1);

  a.interactable = false;
  Tap(4, {30, 50});
  EXPECT_EQ(aClicks, 1);

  // The mouse clicks the same way, pressed and released within one frame too.
  In().Push(InputEvent::MouseDown(0, {100, 50}));
  In().Push(InputEvent::MouseUp(0, {100, 50}));
  t.Step();
  EXPECT_EQ(bClicks, 1);

  // While a tool holds the pointer (the inspector, the scene editor), no button is pressed.
  In().SetPointerTaken(true);
  In().Push(InputEvent::MouseDown(0, {100, 50}));
  In().Push(InputEvent::MouseUp(0, {100, 50}));
  t.Step();
  Tap(5, {100, 50});
  EXPECT_EQ(bClicks, 1);
}

TEST_F(EventSystemTest, AFaultingClickListenerIsLoggedAndTheFrameGoesOn) {
  Button& a = MakeButton("A", {30, 50});
  int after = 0;
  // Added first so that it runs before the counting listener; the other way round the counter
  // would reach 1 and show nothing about stopping.
  a.onClick.AddListener([] { throw Fault("boom"); });
  a.onClick.AddListener([&] { ++after; });
  Tap(1, {30, 50});
  EXPECT_EQ(after, 0);  // a listener's fault stops the rest
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_THAT(t.Faults()[0], ::testing::HasSubstr("boom"));
  // The logged fault names the event as well as the message, so a reader can tell where it was
  // raised.
  EXPECT_THAT(t.Faults()[0], ::testing::HasSubstr("onClick"));
}

TEST_F(EventSystemTest, TheTopmostRaycastTargetIsHitAndGroupsCanLetPointersThrough) {
  // Back covers x from 50 to 150 and Front, made later and so on top, from 80 to 120. At x = 100
  // both are under the pointer; at 60 just Back is.
  Image& back = Element("Back", {100, 50}, {100, 60});
  Image& front = Element("Front", {100, 50}, {40, 40});
  EXPECT_EQ(Events().Raycast({100, 50}), &front.GetEntity());
  EXPECT_EQ(Events().Raycast({60, 50}), &back.GetEntity());
  EXPECT_EQ(Events().Raycast({10, 10}), nullptr);

  front.raycastTarget = false;
  EXPECT_EQ(Events().Raycast({100, 50}), &back.GetEntity());
  // Made a target again, so that the next raycast can pass through it just because of the group.
  front.raycastTarget = true;
  front.GetEntity().AddComponent<CanvasGroup>().blocksRaycasts = false;
  EXPECT_EQ(Events().Raycast({100, 50}), &back.GetEntity());
  back.GetEntity().SetActive(false);  // takes its child with it
  EXPECT_EQ(Events().Raycast({100, 50}), nullptr);

  // Scale and children: a child 30 pixels right of a parent scaled by 2 sits 60 pixels right.
  back.GetEntity().SetActive(true);
  Image& child = Element("Child", {0, 0}, {10, 10}, &back.GetEntity());
  back.GetTransform().SetLocalScale({2, 2, 1});
  back.GetComponent<RectTransform>()->size = {10, 10};
  child.GetTransform().SetLocalPosition({30, 0, 0});
  // The child is 10 * 2 = 20 pixels wide around x = 100 + 60 = 160, covering 150 to 170. Back now
  // covers 90 to 110, so 148 falls in the gap between them.
  EXPECT_EQ(Events().Raycast({160, 50}), &child.GetEntity());
  EXPECT_EQ(Events().Raycast({148, 50}), nullptr);
}

// Records the pointer events it gets.
struct PointerLog : Component,
                    IPointerDownHandler,
                    IPointerUpHandler,
                    IPointerExitHandler,
                    IBeginDragHandler,
                    IDragHandler,
                    IEndDragHandler {
  VELMORA_OBJECT(PointerLog, Component)
  std::vector<std::string> lines;
  // A line holds the event, the pointer id, then x and the change in x, both cut to whole numbers;
  // y is left out. A press at x = 60 by finger 7 gives "down 7 60,0".
  void Note(const char* what, const PointerEvent& e) {
    lines.push_back(std::string(what) + " " + std::to_string(e.pointerId) + " " +
                    std::to_string(static_cast<int>(e.position.x)) + "," +
                    std::to_string(static_cast<int>(e.delta.x)));
  }
  void OnPointerDown(const PointerEvent& e) override { Note("down", e); }
  void OnPointerUp(const PointerEvent& e) override { Note("up", e); }
  void OnPointerExit(const PointerEvent& e) override { Note("exit", e); }
  void OnBeginDrag(const PointerEvent& e) override { Note("begin", e); }
  void OnDrag(const PointerEvent& e) override { Note("drag", e); }
  void OnEndDrag(const PointerEvent& e) override { Note("end", e); }
};

TEST_F(EventSystemTest, PointerEventsGoToTheNearestHandlerAboveTheHitElement) {
  Image& pad = Element("Pad", {60, 50}, {100, 60});
  auto& log = pad.GetEntity().AddComponent<PointerLog>();
  Element("Knob", {60, 50}, {20, 20}, &pad.GetEntity());  // no handler: events go up to the pad
  In().Push(InputEvent::FingerDown(7, {60, 50}));
  t.Step();
  // From 60 to 80 the finger leaves the knob but stays on the pad, which reaches from 10 to 110,
  // so no exit is sent. The same frame gives both the begin and the first drag, with a change of
  // 20.
  In().Push(InputEvent::FingerMove(7, {80, 50}));
  t.Step();
  // A change of 70 takes it past the pad's edge: exit comes first, then the drag goes on to the
  // same handler. On release, up comes before end.
  In().Push(InputEvent::FingerMove(7, {150, 50}));  // off the pad: still its drag
  t.Step();
  In().Push(InputEvent::FingerUp(7, {150, 50}));
  t.Step();
  EXPECT_THAT(log.lines,
              ElementsAre("down 7 60,0", "begin 7 80,20", "drag 7 80,20", "exit 7 150,70",
                          "drag 7 150,70", "up 7 150,0", "end 7 150,0"));
}

TEST_F(EventSystemTest, TheMouseHoversAndPressesThroughItsFingerWhenItActsAsATouch) {
  Button& a = MakeButton("A", {30, 50});
  int clicks = 0;
  a.onClick.AddListener([&] { ++clicks; });
  // In this mode hovering is still asked for under the mouse pointer's id, while a press is found
  // under the mouse's finger id.
  In().SetMouseAsTouch(true);
  In().Push(InputEvent::MouseMove({30, 50}));
  t.Step();
  EXPECT_TRUE(Events().IsPointerOverElement(EventSystem::kMousePointer));
  In().Push(InputEvent::MouseDown(0, {30, 50}));
  t.Step();
  EXPECT_TRUE(Events().IsPointerOverElement(Input::kMouseFingerId));
  In().Push(InputEvent::MouseUp(0, {30, 50}));
  t.Step();
  // One more frame gives a second, late click the chance to show up in the count.
  t.Step();
  EXPECT_EQ(clicks, 1);  // once: through the finger, not the mouse as well
}

}  // namespace
}  // namespace Velmora
