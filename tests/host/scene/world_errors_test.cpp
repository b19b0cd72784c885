// The error rule: a fault inside a hook is logged once with component, hook and entity; work done
// before it stays done, and the next component's hook still runs.
#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Small components fail inside a hook on purpose, and the tests read the world's fault log and the
// components' counters afterwards. Reader counts on both sides of the line that can throw, which
// shows where the hook stopped; Counter shows that other components go on. The later tests use an
// index out of range, a create hook that throws, and a float division that must log nothing.
struct Reader : Component {
  VELMORA_OBJECT(Reader, Component)
  Handle<Entity> target;
  int before = 0, after = 0;
  void OnFrame() override {
    ++before;
    target->SetName("touched");  // throws when the target is missing
    ++after;
  }
};

struct Counter : Component {
  VELMORA_OBJECT(Counter, Component)
  int frames = 0;
  void OnFrame() override { ++frames; }
};

TEST(WorldErrors, MissingHandleReadLogsOneFaultAndTheNextHookStillRuns) {
  TestWorld t;
  Entity& hero = t.Make("Hero");
  Entity& weapon = t.Make("Weapon", &hero);
  auto& reader = weapon.AddComponent<Reader>();
  auto& counter = t.MakeWith<Counter>("Counter");
  Entity& target = t.Make("Target");
  reader.target = target;
  // With the target alive both of Reader's counters reach 1.
  t.Step();
  ASSERT_TRUE(t.Faults().empty());

  // Gone at once, so the next frame already finds the handle missing.
  t->DestroyImmediate(target);
  t.Step();
  ASSERT_EQ(t.Faults().size(), 1u);
  const std::string line = t.Faults()[0];
  EXPECT_NE(line.find("Reader"), std::string::npos) << line;
  EXPECT_NE(line.find("OnFrame"), std::string::npos) << line;
  // The log names the entity by its path from the root.
  EXPECT_NE(line.find("Hero/Weapon"), std::string::npos) << line;
  EXPECT_NE(line.find("missing reference"), std::string::npos) << line;
  // The second frame entered the hook but left it at the handle, so after stays at 1.
  EXPECT_EQ(reader.before, 2);
  EXPECT_EQ(reader.after, 1);
  EXPECT_EQ(counter.frames, 2);
}

TEST(WorldErrors, IndexOutOfRangeIsAFaultNotUndefinedBehaviour) {
  struct Indexer : Component {
    VELMORA_OBJECT(Indexer, Component)
    std::vector<int> items{1, 2};
    // The list has indexes 0 and 1. At checks the range and throws, where plain brackets would
    // write past the end.
    void OnFrame() override { At(items, 2) = 3; }
  };
  TestWorld t;
  t.MakeWith<Indexer>("I");
  t.Step();
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_NE(t.Faults()[0].find("index 2 out of range"), std::string::npos);
}

TEST(WorldErrors, FaultInCreateHookStillEnablesAndLaterHooksRun) {
  struct Fragile : Component {
    VELMORA_OBJECT(Fragile, Component)
    bool enabled = false;
    void OnCreate() override { throw Fault("boom"); }
    void OnEnable() override { enabled = true; }
  };
  TestWorld t;
  auto& f = t.MakeWith<Fragile>("F");
  // The create hook threw, yet the enable hook of the same component still ran.
  EXPECT_TRUE(f.enabled);
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_NE(t.Faults()[0].find("Fragile.OnCreate"), std::string::npos);
}

TEST(WorldErrors, FloatDivisionByZeroIsNotAFault) {
  struct Divider : Component {
    VELMORA_OBJECT(Divider, Component)
    float zero = 0, result = 0;
    void OnFrame() override { result = 1.f / zero; }
  };
  TestWorld t;
  auto& d = t.MakeWith<Divider>("D");
  t.Step();
  // In IEEE floats 1 / 0 is infinity, with no exception to catch.
  EXPECT_TRUE(std::isinf(d.result));
  EXPECT_TRUE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
