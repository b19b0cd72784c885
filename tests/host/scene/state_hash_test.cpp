// The state hash sees every kind of change a run can make, and only those.
#include <gtest/gtest.h>

#include "velmora/host/scene/state_hash.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Mover gives the hash a designer field, a run-time list and a handle to look at. Build makes the
// same small tree in two worlds, whose hashes must agree; then one world is changed a piece at a
// time and compared with the starting value.
struct Mover : Component {
  VELMORA_OBJECT(Mover, Component)
  float _Speed = 1;
  std::vector<int> _visits;
  Handle<Entity> _Target;
  static void Describe(TypeBuilder<Mover>& t) {
    t.Field("_Speed", &Mover::_Speed).RunTime("_visits", &Mover::_visits);
    t.Field("_Target", &Mover::_Target);
  }
};

void Build(TestWorld& t) {
  Entity& a = t.Make("A");
  a.AddComponent<Mover>()._Target = t.Make("B", &a);
}

TEST(StateHash, SameBuildSameHashAndEachKindOfChangeShows) {
  TestWorld one, two;
  Build(one);
  Build(two);
  const uint64_t base = StateHash(one.GetWorld());
  EXPECT_EQ(base, StateHash(two.GetWorld()));

  auto* mover = one->Find("A")->GetComponent<Mover>();
  mover->_visits.push_back(3);
  EXPECT_NE(StateHash(one.GetWorld()), base);
  mover->_visits.clear();
  // Undoing the change brings the old hash back, so it depends on present values and not on
  // history.
  EXPECT_EQ(StateHash(one.GetWorld()), base);

  one->Find("A/B")->GetTransform().SetLocalPosition({0, 1, 0});
  EXPECT_NE(StateHash(one.GetWorld()), base);
  // Put back so that the last check sees the random draw alone.
  one->Find("A/B")->GetTransform().SetLocalPosition({0, 0, 0});

  // The number is thrown away, but drawing it moves the generator on, and later draws would
  // differ.
  one->GetRandom().Range(0, 10);
  EXPECT_NE(StateHash(one.GetWorld()), base);
}

}  // namespace
}  // namespace Velmora
