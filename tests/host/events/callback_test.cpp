// Callbacks combine and remove by identity, allow duplicates, and skip listeners that are gone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/host/events/bound_event.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using Testing::TestWorld;

// A small component counts and logs its calls, and the tests attach it to two kinds of event. A
// Callback holds member functions or closures added in code; a BoundEvent first runs designer
// listeners, which name a target by id and an operation by text, and then those added in code. The
// text is matched against the names given in Describe, so a method missing there cannot be called
// by a designer listener.
struct Listener : Component {
  VELMORA_OBJECT(Listener, Component)
  int calls = 0;
  std::vector<std::string> log;
  void Hit() { ++calls; }
  void Say(const std::string& text) { log.push_back(text); }
  void Count(int n) { calls += n; }
  void Boom() { throw Fault("listener failed"); }
  static void Describe(TypeBuilder<Listener>& t) {
    t.Operation("Hit", &Listener::Hit).Operation("Say", &Listener::Say);
    t.Operation("Count", &Listener::Count).Operation("Boom", &Listener::Boom);
  }
};

TEST(Callback, DuplicatesAreAllowedAndRemovalTakesOneByIdentity) {
  TestWorld t;
  auto& l = t.MakeWith<Listener>("L");
  Callback<> cb;
  EXPECT_TRUE(cb.Empty());
  cb.Invoke();  // nothing attached: nothing happens
  cb.Add(&l, &Listener::Hit);
  // The same pair twice makes two entries, so one Invoke takes calls from 0 to 2. One removal
  // leaves one entry, and the next Invoke gives 3.
  cb.Add(&l, &Listener::Hit);
  cb.Invoke();
  EXPECT_EQ(l.calls, 2);
  cb.Remove(&l, &Listener::Hit);
  cb.Invoke();
  EXPECT_EQ(l.calls, 3);
  cb.Remove(&l, &Listener::Hit);
  cb.Remove(&l, &Listener::Hit);  // removing what is not there is harmless
  EXPECT_TRUE(cb.Empty());

  Callback<> other;
  other.Add(&l, &Listener::Hit);
  // The callback is empty again by now. Appending the same list twice gives two entries, so calls
  // goes from 3 to 5.
  cb += other;
  cb += other;
  cb.Invoke();
  EXPECT_EQ(l.calls, 5);
}

TEST(Callback, ListenerWhoseOwnerIsGoneIsSkipped) {
  TestWorld t;
  auto* l = &t.MakeWith<Listener>("L");
  int closures = 0;
  Callback<int> cb;
  cb.Add(l, &Listener::Count);
  // The closure touches only a local, but the second argument names its owner, and the closure is
  // skipped once that owner is gone.
  cb.Add([&](int n) { closures += n; }, l);
  t->DestroyImmediate(l->GetEntity());
  cb.Invoke(2);  // must not touch the freed listener
  EXPECT_EQ(closures, 0);
}

TEST(Callback, ListenerAddedDuringInvokeRunsFromTheNextCall) {
  Callback<> cb;
  int inner = 0;
  // The first Invoke adds an inner closure without running it. The second runs that one, giving 1,
  // and adds another that waits for a third call.
  cb.Add([&] { cb.Add([&] { ++inner; }); });
  cb.Invoke();
  EXPECT_EQ(inner, 0);
  cb.Invoke();
  EXPECT_EQ(inner, 1);
}

TEST(BoundEvent, DesignerListenersWithStaticArgumentsThenRuntimeListeners) {
  TestWorld t;
  auto& l = t.MakeWith<Listener>("L");
  Entity& door = t.Make("Door");
  BoundEvent<> ev;
  ev.AddDesignerListener({l.Id(), "Say", Argument::String("first")});
  ev.AddDesignerListener({l.Id(), "Count", Argument::Int(10)});
  // The target may be an entity itself, not only a component.
  ev.AddDesignerListener({door.Id(), "SetActive", Argument::Bool(false)});
  ev.AddListener([&] { l.Say("runtime"); });
  ev.Invoke();
  EXPECT_THAT(l.log, ElementsAre("first", "runtime"));
  EXPECT_EQ(l.calls, 10);
  EXPECT_FALSE(door.ActiveSelf());

  ev.RemoveAllListeners();  // run-time listeners only
  ev.Invoke();
  EXPECT_THAT(l.log, ElementsAre("first", "runtime", "first"));
}

TEST(BoundEvent, DynamicArgumentAndAFaultStopsTheRemainingListeners) {
  TestWorld t;
  auto& l = t.MakeWith<Listener>("L");
  BoundEvent<const std::string&> ev;
  // The last value makes the listener take the argument of Invoke, so "static" is passed over for
  // "dynamic".
  ev.AddDesignerListener({l.Id(), "Say", Argument::String("static"), true});
  ev.AddDesignerListener({l.Id(), "Boom", Argument::None()});
  // Placed after Boom to show that the fault leaves Invoke at once: calls stays 0, while the entry
  // logged before it remains.
  ev.AddDesignerListener({l.Id(), "Hit", Argument::None()});
  EXPECT_THROW(ev.Invoke("dynamic"), Fault);
  EXPECT_THAT(l.log, ElementsAre("dynamic"));
  EXPECT_EQ(l.calls, 0);
}

TEST(BoundEvent, ListenerOnAMissingTargetIsSkippedAndAnUnknownOperationIsAFault) {
  TestWorld t;
  auto& l = t.MakeWith<Listener>("L");
  Entity& gone = t.Make("Gone");
  BoundEvent<> ev;
  ev.AddDesignerListener({gone.Id(), "SetActive", Argument::Bool(true)});
  ev.AddDesignerListener({l.Id(), "Hit", Argument::None()});
  // The listener keeps only an id, so the entity can go while still listed. Its entry is skipped
  // and Hit after it still runs.
  t->DestroyImmediate(gone);
  ev.Invoke();
  EXPECT_EQ(l.calls, 1);
  BoundEvent<> bad;
  // The target exists here, so the unknown name is a fault and not a skip.
  bad.AddDesignerListener({l.Id(), "Jump", Argument::None()});
  EXPECT_THROW(bad.Invoke(), Fault);
}

TEST(BoundEvent, ChangingTheListOfAnEventLeavesItsCopiesAlone) {
  TestWorld t;
  auto& l = t.MakeWith<Listener>("L");
  BoundEvent<> ev;
  ev.AddDesignerListener({l.Id(), "Hit", Argument::None()});
  const BoundEvent<> copy = ev;  // shares the list until one of them changes it
  ev.AddDesignerListener({l.Id(), "Say", Argument::String("only the original")});
  copy.Invoke();
  EXPECT_EQ(l.calls, 1);
  EXPECT_TRUE(l.log.empty());
  // Since the Add above, this list belongs to ev alone. Clearing it leaves copy as the only
  // caller, which takes calls from 1 to 2.
  ev.Listeners().clear();
  ev.Invoke();
  copy.Invoke();
  EXPECT_EQ(l.calls, 2);
  EXPECT_EQ(copy.Listeners().size(), 1u);
}

}  // namespace
}  // namespace Velmora
