// The contact tracker on its own: which pairs it keeps (only those an entity listens for), and that
// its flat pair table keeps enters and exits exact while many pairs come and go.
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
