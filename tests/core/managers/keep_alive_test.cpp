// The keep-alive rule shared by the persistent managers.
#include <gtest/gtest.h>

#include "velmora/core/managers/keep_alive.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// A minimal component claims the shared instance slot while it is being created and keeps the
// answer in won, so a test can ask whether it got the role. The tests then put a second claimant
// against a living holder, across a scene load, and against a destroyed one.
struct Manager : Component {
  VELMORA_OBJECT(Manager, Component)
  static WorldInstance<Manager> _Instance;
  bool won = false;

 protected:
  void OnCreate() override { won = ClaimKeepAliveInstance(_Instance, *this); }
};
WorldInstance<Manager> Manager::_Instance;

TEST(KeepAliveTest, TheFirstInstanceServesAcrossLoadsAndLaterOnesRemoveTheirEntity) {
  TestWorld t;
  t->RegisterScene("Next", [](World& w, Scene&) {
    Entity& holder = w.CreateEntity("Holder");
    // Nested under a holder, so that removing the duplicate's own entity can be told apart from
    // removing its whole root.
    w.CreateEntity("Late", &holder).AddComponent<Manager>();
  });
  Entity& root = t.Make("Managers");
  auto& first = t.Make("First", &root).AddComponent<Manager>();
  EXPECT_TRUE(first.won);
  EXPECT_TRUE(t->IsKeptAlive(first.GetEntity()));

  ASSERT_TRUE(t->LoadSceneNow("Next"));
  t.Step();
  EXPECT_EQ(Manager::_Instance.TryGet(), &first);
  EXPECT_EQ(t->Find("Holder/Late"), nullptr);
  // The duplicate's entity went alone: its root stays in its own scene.
  ASSERT_NE(t->Find("Holder"), nullptr);
  EXPECT_FALSE(t->IsKeptAlive(*t->Find("Holder")));
}

TEST(KeepAliveTest, AnInstanceWhoseEntityWasDestroyedCountsAsMissing) {
  TestWorld t;
  auto& first = t.MakeWith<Manager>("First");
  t->Destroy(first.GetEntity());
  // No frame runs between the destroy and this claim, so a destroyed holder has to give up the
  // role at once.
  auto& second = t.MakeWith<Manager>("Second");
  EXPECT_TRUE(second.won);
  EXPECT_EQ(Manager::_Instance.TryGet(), &second);
}

}  // namespace
}  // namespace Velmora
