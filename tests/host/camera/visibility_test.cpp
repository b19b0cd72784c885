// Became-visible and became-invisible: starting invisible, firing only on change, for every
// camera, and when a renderer goes away.
#include "velmora/host/camera/visibility.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/host/camera/camera.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using Testing::TestWorld;

// A renderer as the renderer helper writes one: a unit box around its entity.
class BoxRenderer : public Component, public IVisibleBounds {
  VELMORA_OBJECT(BoxRenderer, Component)
 public:
  bool draws = true;
  // The box is filled in either way; the return value says whether there is anything to draw.
  bool VisibleBounds(Bounds& out) override {
    out = {GetTransform().Position(), {0.5f, 0.5f, 0.5f}};
    return draws;
  }

 protected:
  // Registration follows the enabled state, so the service knows the renderer only while it is
  // switched on.
  void OnEnable() override { GetWorld().GetService<Visibility>().Register(*this); }
  void OnDisable() override { GetWorld().GetService<Visibility>().Unregister(*this); }
};

// Records the two messages in order. It sits on the renderer's entity as a separate component, and
// so can still listen while the renderer is switched off.
struct Watcher : Component {
  VELMORA_OBJECT(Watcher, Component)
  std::vector<std::string> heard;
  void OnBecameVisible() override { heard.push_back("visible"); }
  void OnBecameInvisible() override { heard.push_back("invisible"); }
};

class VisibilityTest : public ::testing::Test {
 protected:
  // The camera keeps its default place and looks along +z, so the target at z = 10 starts in view
  // and MoveTo with z = -10 puts it behind.
  VisibilityTest() : camera(t.MakeWith<Camera>("Camera")), target(t.Make("Target")) {
    target.GetTransform().SetPosition({0, 0, 10});
    renderer = &target.AddComponent<BoxRenderer>();
    watcher = &target.AddComponent<Watcher>();
  }
  void MoveTo(Vector3 p) { target.GetTransform().SetPosition(p); }
  TestWorld t;
  Camera& camera;
  Entity& target;
  BoxRenderer* renderer;
  Watcher* watcher;
};

TEST_F(VisibilityTest, ARendererThatLeavesTheViewGetsBecameInvisibleOnce) {
  t.Step(3);
  // Three frames in view give one message, since only a change is reported.
  EXPECT_THAT(watcher->heard, ElementsAre("visible"));
  MoveTo({0, 0, -10});
  t.Step(3);
  EXPECT_THAT(watcher->heard, ElementsAre("visible", "invisible"));
  MoveTo({0, 0, 10});
  t.Step();
  EXPECT_THAT(watcher->heard, ElementsAre("visible", "invisible", "visible"));
  EXPECT_TRUE(t->GetService<Visibility>().IsVisible(*renderer));
}

TEST_F(VisibilityTest, ARendererOutOfViewFromTheStartHearsNothingAndAnyCameraCounts) {
  MoveTo({0, 0, -10});
  t.Step(2);
  EXPECT_TRUE(watcher->heard.empty());
  auto& back = t.MakeWith<Camera>("Back");
  // Half a turn makes this camera look along -z, where the target stands; the first camera still
  // does not see it.
  back.GetTransform().SetEulerAngles({0, 180, 0});
  t.Step();
  EXPECT_THAT(watcher->heard, ElementsAre("visible"));
  // With its only viewer gone the target counts as unseen, although it has not moved.
  back.SetEnabled(false);
  t.Step();
  EXPECT_THAT(watcher->heard, ElementsAre("visible", "invisible"));
}

TEST_F(VisibilityTest, ACameraThatDoesNotSeeTheLayerAndARendererDrawingNothingCountAsUnseen) {
  target.SetLayer(5);
  // Clears the bit of layer 5 and leaves the others set, so the target is in the view but masked
  // out. The -1 below sets all bits again.
  camera._CullingMask = ~(1 << 5);
  t.Step();
  EXPECT_TRUE(watcher->heard.empty());
  camera._CullingMask = -1;
  t.Step();
  // Position and mask are still fine here; returning false from VisibleBounds is enough to count
  // as invisible.
  renderer->draws = false;
  t.Step();
  EXPECT_THAT(watcher->heard, ElementsAre("visible", "invisible"));
}

TEST_F(VisibilityTest, SwitchingTheRendererOffTellsTheOthersOnItsEntityAndOnAgainStartsOver) {
  t.Step();
  renderer->SetEnabled(false);
  t.Step(2);
  EXPECT_THAT(watcher->heard, ElementsAre("visible", "invisible"));
  // The renderer comes back as unseen, so being in view is a change and is reported again.
  renderer->SetEnabled(true);
  t.Step();
  EXPECT_THAT(watcher->heard, ElementsAre("visible", "invisible", "visible"));
  // Off and on within a frame: it never left.
  renderer->SetEnabled(false);
  // Expecting no new entry means that switching off must not send "invisible" at once; it is
  // settled in a later step, by which time the renderer is back.
  renderer->SetEnabled(true);
  t.Step();
  EXPECT_EQ(watcher->heard.size(), 3u);
}

TEST_F(VisibilityTest, ADestroyedRendererIsDroppedQuietly) {
  t.Step();
  t->Destroy(target);
  t.Step(2);
  // The target carried the only registered renderer, so the count must fall to zero.
  EXPECT_EQ(t->GetService<Visibility>().RegisteredCount(), 0u);
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(VisibilityTest, AFaultInsideTheRenderersBoundsIsLoggedAndChangesNothing) {
  struct Broken : Component, IVisibleBounds {
    VELMORA_OBJECT(Broken, Component)
    bool VisibleBounds(Bounds&) override { throw Fault("no mesh"); }
    void OnEnable() override { GetWorld().GetService<Visibility>().Register(*this); }
  };
  Entity& e = t.Make("Broken");
  e.AddComponent<Broken>();
  auto& w = e.AddComponent<Watcher>();
  t.Step();
  EXPECT_TRUE(w.heard.empty());
  // The throw must not escape the step. It is recorded once for the one frame, with the component,
  // the method and the entity named, and the watcher beside it hears nothing.
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_THAT(t.Faults()[0], ::testing::HasSubstr("Broken.VisibleBounds on \"Broken\": no mesh"));
}

}  // namespace
}  // namespace Velmora
