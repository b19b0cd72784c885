// ObjectEvents raise their lifecycle events at the host's moments; VisibleEvents at visibility.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/built_in_scene.h"
#include "velmora/core/events/lifecycle/object_events.h"
#include "velmora/core/events/lifecycle/visible_events.h"

namespace Velmora {
namespace {

using Testing::BuildInScene;
using ::testing::ElementsAre;
using Testing::TestWorld;

TEST(ObjectEventsTest, RaisesAwakeEnableStartAndDisableAtTheirHooks) {
  TestWorld t;
  std::vector<std::string> raised;
  ObjectEvents* events = nullptr;
  BuildInScene(t, [&](World& w) {
    events = &w.CreateEntity("Door").AddComponent<ObjectEvents>();
    // The listeners are added inside the build because awake and enable are raised while the scene
    // loads. Added after BuildInScene returned, they would miss both.
    events->AwakeCallback.AddListener([&] { raised.push_back("awake"); });
    events->OnEnableCallback.AddListener([&] { raised.push_back("enable"); });
    events->OnStartCallback.AddListener([&] { raised.push_back("start"); });
    events->OnDisableCallback.AddListener([&] { raised.push_back("disable"); });
  });
  // Two frames, so that a start event raised again in the second one would show up as an extra
  // entry.
  t.Step(2);
  events->GetEntity().SetActive(false);
  EXPECT_THAT(raised, ElementsAre("awake", "enable", "start", "disable"));
}

TEST(VisibleEventsTest, RaisesOnVisibilityChanges) {
  TestWorld t;
  // No scene build is needed here: both events come from visibility hooks that run later, after
  // the listeners are in place.
  auto& events = t.MakeWith<VisibleEvents>("Sign");
  int seen = 0, unseen = 0;
  events.VisibleCallback.AddListener([&] { ++seen; });
  events.InvisibleCallback.AddListener([&] { ++unseen; });
  // The hooks are called by hand, so the test needs no camera or renderer.
  HookCaller::BecameVisible(events);
  HookCaller::BecameInvisible(events);
  // Each count at exactly one also shows that neither hook raises the other's event.
  EXPECT_EQ(seen, 1);
  EXPECT_EQ(unseen, 1);
}

}  // namespace
}  // namespace Velmora
