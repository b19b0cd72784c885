// The contact tracker on its own: which pairs it keeps (only those an entity listens for), that it
// makes stays only while its world has a component to hear them, and that its flat pair table
// keeps enters and exits exact while many pairs come and go.
#include "velmora/host/physics/contact_tracker.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "host/physics2d/contact_log.h"
#include "velmora/host/scene/world.h"

namespace Velmora {
namespace {

using Testing::ContactLog;

ContactHooks Hooks3D() {
  return {Hook::TriggerEnter3D, Hook::TriggerStay3D, Hook::TriggerExit3D, Hook::CollisionEnter3D,
          Hook::CollisionExit3D};
}

// Listens for nothing the tracker delivers.
class Quiet : public Component {
  VELMORA_OBJECT(Quiet, Component)
};

TEST(ContactTrackerTest, KeepsOnlyPairsThatSomeEntityListensFor) {
  World world;
  Entity& a = world.CreateEntity("A");
  Entity& b = world.CreateEntity("B");
  a.AddComponent<Quiet>();
  b.AddComponent<Quiet>();
  ContactTracker tracker(Hooks3D());
  tracker.Touch(1, a, 2, b, true);
  tracker.Touch(1, a, 2, b, false);
  tracker.Deliver();
  EXPECT_EQ(tracker.PairCount(), 0u);

  // A listener on one side: the pair is kept from its next touch, which is its enter.
  auto& log = b.AddComponent<ContactLog>();
  tracker.Touch(2, b, 1, a, true);
  tracker.Deliver();
  EXPECT_EQ(tracker.PairCount(), 1u);
  tracker.Touch(1, a, 2, b, true);
  tracker.Deliver();
  tracker.Deliver();
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"enter A", "stay A", "exit A"}));
  EXPECT_EQ(tracker.PairCount(), 0u);
}

// Hears trigger enters and exits only, never stays.
class EntersOnly : public Component {
  VELMORA_OBJECT(EntersOnly, Component)
  int enters = 0, exits = 0;

 protected:
  void OnTriggerEnter3D(Entity&) override { ++enters; }
  void OnTriggerExit3D(Entity&) override { ++exits; }
};

TEST(ContactTrackerTest, StaysReachAListenerAddedToAPairAlreadyInsideAndLeaveWithIt) {
  World world;
  Entity& zone = world.CreateEntity("Zone");
  Entity& ball = world.CreateEntity("Ball");
  auto& entersOnly = zone.AddComponent<EntersOnly>();
  ContactTracker tracker(Hooks3D(), &world);
  auto step = [&] {
    tracker.Touch(1, zone, 2, ball, true);
    tracker.Deliver();
  };
  step();
  step();  // a stay no one in the world can hear
  EXPECT_EQ(entersOnly.enters, 1);

  // The ball gains a listener while inside: the pair goes on, and its stays reach it.
  auto& log = ball.AddComponent<ContactLog>();
  step();
  step();
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"stay Zone", "stay Zone"}));
  // Gone again: the ball's entity no longer listens, and the exit reaches the zone only.
  world.DestroyImmediate(log);
  tracker.Deliver();
  EXPECT_EQ(entersOnly.exits, 1);
  EXPECT_EQ(entersOnly.enters, 1);
  EXPECT_EQ(ball.HookMask() & HookBit(Hook::TriggerStay3D), 0u);
}

TEST(ContactTrackerTest, ARemovedVolumesPartnersHearTheirExitNowOrAtTheNextDelivery) {
  World world;
  Entity& a = world.CreateEntity("A");
  Entity& b = world.CreateEntity("B");
  Entity& c = world.CreateEntity("C");
  auto& log = a.AddComponent<ContactLog>();
  ContactTracker tracker(Hooks3D());
  tracker.Touch(1, a, 2, b, false);
  tracker.Touch(1, a, 3, c, true);
  tracker.Deliver();
  log.Clear();

  tracker.RemoveVolume(2, b, false);
  EXPECT_TRUE(log.Texts().empty());
  tracker.RemoveVolume(3, c, true);
  EXPECT_EQ(log.Texts(), std::vector<std::string>{"exit C"});
  tracker.Deliver();
  EXPECT_EQ(log.Texts(), (std::vector<std::string>{"exit C", "part B"}));
  EXPECT_EQ(tracker.PairCount(), 0u);
}

// Random pairs among many volumes touch and stop touching over many steps; every entity must hear
// exactly the enters and exits a plain set of pairs predicts, however the table moves its entries.
TEST(ContactTrackerTest, ManyPairsComingAndGoingGiveExactlyTheEntersAndExitsOfASetOfPairs) {
  World world;
  constexpr int kVolumes = 120;
  std::vector<Entity*> entities;
  std::vector<ContactLog*> logs;
  for (int i = 0; i < kVolumes; ++i) {
    Entity& e = world.CreateEntity("E" + std::to_string(i));
    entities.push_back(&e);
    logs.push_back(&e.AddComponent<ContactLog>());
  }
  ContactTracker tracker(Hooks3D());
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> pick(0, kVolumes - 1);
  std::set<std::pair<int, int>> touching;
  std::map<int, int> enters, exits;
  for (int step = 0; step < 200; ++step) {
    std::set<std::pair<int, int>> now;
    // Keep most pairs, drop some, add some.
    for (const auto& p : touching) {
      if (rng() % 4 != 0) now.insert(p);
    }
    for (int k = 0; k < 40; ++k) {
      int a = pick(rng), b = pick(rng);
      if (a == b) continue;
      if (a > b) std::swap(a, b);
      now.insert({a, b});
    }
    for (const auto& [a, b] : now) {
      tracker.Touch(static_cast<uint32_t>(a + 1), *entities[a], static_cast<uint32_t>(b + 1),
                    *entities[b], false);
    }
    for (const auto& [a, b] : now) {
      if (!touching.count({a, b})) ++enters[a], ++enters[b];
    }
    for (const auto& [a, b] : touching) {
      if (!now.count({a, b})) ++exits[a], ++exits[b];
    }
    tracker.Deliver();
    touching = now;
    ASSERT_EQ(tracker.PairCount(), touching.size()) << "step " << step;
  }
  for (int i = 0; i < kVolumes; ++i) {
    int hits = 0, parts = 0;
    for (const std::string& t : logs[i]->Texts()) {
      hits += t.rfind("hit ", 0) == 0;
      parts += t.rfind("part ", 0) == 0;
    }
    EXPECT_EQ(hits, enters[i]) << i;
    EXPECT_EQ(parts, exits[i]) << i;
  }
}

}  // namespace
}  // namespace Velmora
