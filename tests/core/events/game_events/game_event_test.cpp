// GameEvent: only enabled listeners respond, the most recently enabled first.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/built_in_scene.h"
#include "velmora/core/events/game_events/game_event.h"
#include "velmora/core/events/game_events/game_event_listener.h"

namespace Velmora {
namespace {

using Testing::BuildInScene;
using ::testing::ElementsAre;
using Testing::TestWorld;

TEST(GameEventTest, EnabledListenersRespondLastEnabledFirstAndDisabledOnesNot) {
  TestWorld t;
  auto event = std::make_shared<GameEvent>();
  std::vector<std::string> heard;
  std::vector<GameEventListener*> listeners;
  BuildInScene(t, [&](World& w) {
    for (const char* name : {"A", "B", "C"}) {
      GameEventListener& l = w.CreateEntity(name).AddComponent<GameEventListener>();
      // The enable hook registers the listener with its event, so the event has to be set inside
      // the build; the order of creation A, B, C becomes the order of registration.
      l.Event = event;
      listeners.push_back(&l);
    }
  });
  for (GameEventListener* l : listeners) {
    const std::string name = l->GetEntity().Name();
    // Captures the name by value, since the local is gone by the time the event is raised.
    l->Response.AddListener([&heard, name] { heard.push_back(name); });
  }
  event->Raise();
  EXPECT_THAT(heard, ElementsAre("C", "B", "A"));

  heard.clear();
  // B leaves for good. A leaves and registers again behind C, so the order is C, A, and raising
  // from the back gives A, C.
  listeners[1]->GetEntity().SetActive(false);
  listeners[0]->GetEntity().SetActive(false);
  listeners[0]->GetEntity().SetActive(true);  // A is now the most recent
  event->Raise();
  EXPECT_THAT(heard, ElementsAre("A", "C"));
}

TEST(GameEventTest, RegisteringTwiceKeepsOneEntryAndAResponseMayUnregisterOthers) {
  TestWorld t;
  auto event = std::make_shared<GameEvent>();
  GameEventListener* a = nullptr;
  GameEventListener* b = nullptr;
  BuildInScene(t, [&](World& w) {
    a = &w.CreateEntity("A").AddComponent<GameEventListener>();
    a->Event = event;
    b = &w.CreateEntity("B").AddComponent<GameEventListener>();
    b->Event = event;
  });
  // A is already registered through its enable hook, so this second call must leave the list at
  // two entries.
  event->RegisterListener(*a);
  EXPECT_EQ(event->_EventListeners.size(), 2u);
  int aHeard = 0;
  a->Response.AddListener([&] { ++aHeard; });
  // B registered last and so responds first. It switches off A, whose turn has not come, and then
  // itself, so the list goes from two entries to none while Raise is still walking it. A must not
  // be heard after that.
  b->Response.AddListener([&] {
    a->GetEntity().SetActive(false);
    b->GetEntity().SetActive(false);
  });
  event->Raise();
  EXPECT_EQ(aHeard, 0);
  EXPECT_TRUE(event->_EventListeners.empty());
}

TEST(GameEventTest, AListenerWithoutAnEventFaultsInItsEnableHook) {
  TestWorld t;
  // Added to a live entity with no event set, the listener runs its enable hook at once. The host
  // records the failure as a fault instead of throwing it at the test.
  t.MakeWith<GameEventListener>("Orphan");
  EXPECT_THAT(t.Faults(), ElementsAre(::testing::HasSubstr("GameEvent")));
}

}  // namespace
}  // namespace Velmora
