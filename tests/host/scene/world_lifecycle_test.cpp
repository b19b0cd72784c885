// The hook contract: order at load and within a frame, activation, creation during a frame,
// destroy.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/recorder.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using Testing::Recorder;
using Testing::TestWorld;
using Testing::TheJournal;

// Recorders note their hooks in a journal shared by the tests, and each expected list states the
// exact order in which hooks may run. Components local to a test act inside a hook, creating or
// destroying entities, so that the order within a call can be seen. Many tests step once and clear
// the journal first, which keeps the first-frame hooks out of the lines compared.
class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { TheJournal().Clear(); }
  // Static, so that components defined inside a test can call it without the fixture. The label
  // must be set before the recorder is made.
  static Recorder& Rec(Entity& e, const std::string& label) {
    TheJournal().nextLabel = label;
    return e.AddComponent<Recorder>();
  }
  TestWorld t;
};

TEST_F(LifecycleTest, LoadRunsCreateForAllThenEnableForActiveThenSceneLoadedThenFirstFrame) {
  t->RegisterScene("Arena", [](World& w, Scene&) {
    Entity& a = w.CreateEntity("A");
    Entity& b = w.CreateEntity("B");
    // Switched off while the scene is being built: b gets its create hook but no enable, loaded or
    // frame hooks.
    b.SetActive(false);
    // Designer values are in place before any hook.
    Rec(a, "a");
    Rec(b, "b");
  });
  ASSERT_TRUE(t->LoadSceneNow("Arena"));
  EXPECT_THAT(TheJournal().lines,
              ElementsAre("a:create", "b:create", "a:enable", "a:loaded Arena"));
  TheJournal().Clear();
  // Physics notes are asked for here; the other tests expect lists without them.
  TheJournal().recordPhysics = true;
  // One frame as long as the fixed step of 0.02, so exactly one physics step falls into it.
  t.StepWith(0.02f);
  EXPECT_THAT(TheJournal().lines, ElementsAre("a:first", "a:physics", "a:frame", "a:late"));
}

TEST_F(LifecycleTest, PhysicsStepsRunAtTheFixedStepWithItsDelta) {
  struct Probe : Component {
    VELMORA_OBJECT(Probe, Component)
    std::vector<float> deltas;
    int frames = 0;
    // Inside a physics step the delta is the fixed one; outside it, as checked at the end, it is
    // the frame's.
    void OnPhysicsStep() override { deltas.push_back(GetTime().DeltaTime()); }
    void OnFrame() override { ++frames; }
  };
  auto& p = t.MakeWith<Probe>("P");
  t.StepWith(1.f / 60.f, 6);  // 0.1 s: five steps of 0.02
  EXPECT_EQ(p.deltas.size(), 5u);
  for (float d : p.deltas) EXPECT_FLOAT_EQ(d, 0.02f);
  EXPECT_EQ(p.frames, 6);
  EXPECT_FLOAT_EQ(t->GetTime().DeltaTime(), 1.f / 60.f);
}

TEST_F(LifecycleTest, ComponentMadeDuringAFrameGetsCreateAndEnableInsideTheCallAndFramesNextFrame) {
  struct Spawner : Component {
    VELMORA_OBJECT(Spawner, Component)
    bool done = false;
    void OnFrame() override {
      // Spawns once, so the second step shows nothing but the new entity's hooks.
      if (done) return;
      done = true;
      TheJournal().Note("spawn:before");
      Rec(GetWorld().CreateEntity("New"), "n");
      TheJournal().Note("spawn:after");
    }
  };
  t.MakeWith<Spawner>("S");
  t.Step();
  EXPECT_THAT(TheJournal().lines,
              ElementsAre("spawn:before", "n:create", "n:enable", "spawn:after"));
  TheJournal().Clear();
  t.Step();
  // The first-frame hook waits for the next frame, together with the frame and late hooks.
  EXPECT_THAT(TheJournal().Of("n"), ElementsAre("first", "frame", "late"));
}

TEST_F(LifecycleTest, SwitchingOffRunsDisableOfActiveDescendantsInsideTheCall) {
  Entity& root = t.Make("Root");
  Entity& child = t.Make("Child", &root);
  Entity& off = t.Make("Off", &root);
  // Off before its recorder is added, so it was never enabled and has no disable hook to run
  // below.
  off.SetActive(false);
  Rec(root, "root");
  Rec(child, "child");
  Rec(off, "off");
  t.Step();
  TheJournal().Clear();

  root.SetActive(false);
  EXPECT_THAT(TheJournal().lines, ElementsAre("root:disable", "child:disable"));
  EXPECT_FALSE(child.ActiveInHierarchy());
  // The child's own flag is untouched; it is off through its parent.
  EXPECT_TRUE(child.ActiveSelf());

  TheJournal().Clear();
  t.Step();
  EXPECT_TRUE(TheJournal().lines.empty());  // no hooks while off

  root.SetActive(true);
  EXPECT_THAT(TheJournal().lines, ElementsAre("root:enable", "child:enable"));
  // Switching the root on does not override the entity's own flag.
  EXPECT_FALSE(off.ActiveInHierarchy());
}

TEST_F(LifecycleTest, OffAndOnInOneCallRunsDisableThenEnable) {
  Entity& e = t.Make("E");
  Rec(e, "e");
  t.Step();
  TheJournal().Clear();
  e.SetActive(false);
  e.SetActive(true);
  t.Step();
  // The two switches do not cancel out: both hooks run, and the first-frame hook does not come
  // again.
  EXPECT_THAT(TheJournal().lines, ElementsAre("e:disable", "e:enable", "e:frame", "e:late"));
}

TEST_F(LifecycleTest, DestroyIsCarriedOutAtTheEndOfTheFrameAndReadsMissingAtOnce) {
  struct Killer : Component {
    VELMORA_OBJECT(Killer, Component)
    Handle<Entity> victim;
    bool armed = false, sawMissing = false;
    void OnFrame() override {
      // Idle until armed, so the first step can pass with the victim alive.
      if (!armed || !victim) return;
      // Taken before the destroy, since the handle reads missing right after it. The entity object
      // itself stays usable until the end of the frame.
      Entity& v = *victim;
      GetWorld().Destroy(v);
      sawMissing = !victim && !v.IsAlive();
      TheJournal().Note("killer:destroyed");
    }
  };
  Entity& parent = t.Make("Parent");
  Entity& victim = t.Make("Victim", &parent);
  Rec(victim, "v");
  auto& k = t.MakeWith<Killer>("Killer");
  k.victim = victim;
  t.Step();
  TheJournal().Clear();
  k.armed = true;
  t.Step();
  EXPECT_TRUE(k.sawMissing);
  // The parent's child list no longer holds the victim.
  EXPECT_EQ(parent.ChildCount(), 0u);
  // The victim had its frame hook before the killer's; after the destroy it gets no late hook, and
  // its teardown runs at the end of the frame.
  EXPECT_THAT(TheJournal().lines,
              ElementsAre("v:frame", "killer:destroyed", "v:disable", "v:destroy"));
}

TEST_F(LifecycleTest, DerivedHookReplacesTheBaseHookOfThatKind) {
  struct Base : Component {
    VELMORA_OBJECT(Base, Component)
    void OnFrame() override { TheJournal().Note("base:frame"); }
    void OnEnable() override { TheJournal().Note("base:enable"); }
  };
  struct Derived : Base {
    VELMORA_OBJECT(Derived, Base)
    void OnFrame() override { TheJournal().Note("derived:frame"); }
  };
  t.MakeWith<Derived>("D");
  t.Step();
  // The frame hook of the base is replaced, while its enable hook, which Derived does not
  // override, is inherited.
  EXPECT_THAT(TheJournal().lines, ElementsAre("base:enable", "derived:frame"));
  // The type's mask has bits for the hooks it overrides: none for the late frame, one for the
  // frame.
  EXPECT_EQ(TypeOf<Derived>().hookMask & HookBit(Hook::LateFrame), 0u);
  EXPECT_NE(TypeOf<Derived>().hookMask & HookBit(Hook::Frame), 0u);
}

TEST_F(LifecycleTest, DisablingTheComponentStopsItsFrameHooksUntilEnabledAgain) {
  Entity& e = t.Make("E");
  auto& r = Rec(e, "e");
  t.Step();
  r.SetEnabled(false);
  // Cleared after disabling, so the disable line is left out and the two silent steps can be seen.
  TheJournal().Clear();
  t.Step(2);
  r.SetEnabled(true);
  t.Step();
  EXPECT_THAT(TheJournal().lines, ElementsAre("e:enable", "e:frame", "e:late"));
}

TEST_F(LifecycleTest, RoutineWaitsScaledSecondsAndDiesWithItsOwner) {
  struct Typist : Component {
    VELMORA_OBJECT(Typist, Component)
    std::vector<int64_t> frames;
    void Begin() {
      // The routine captures this, so it is tied to the component as owner and must not run once
      // that is gone.
      GetWorld().StartRoutine(*this, [this] {
        frames.push_back(GetTime().FrameCount());
        // The result is the wait in seconds before the next call, and a negative one ends the
        // routine: 0.05 after the first and second calls, -1 after the third.
        return frames.size() < 3 ? 0.05f : -1.f;
      });
    }
  };
  auto& typist = t.MakeWith<Typist>("T");
  t.SetDelta(0.02f);
  typist.Begin();  // runs its first step at once, in frame 0
  t.Step(10);
  // Started at time 0; frames end at 0.02, 0.04, 0.06...: the first at or past 0.05 is frame 2,
  // then the first at or past 0.11 is frame 5.
  EXPECT_THAT(typist.frames, ElementsAre(0, 2, 5));

  auto& other = t.MakeWith<Typist>("U");
  other.Begin();
  // Destroyed while the routine still waits; the steps after it must pass without a fault.
  t->Destroy(other.GetEntity());
  t.Step(10);
  EXPECT_EQ(t.Faults().size(), 0u);
}

struct LateService : WorldService {
  using WorldService::WorldService;
  int frames = 0;
  void EndFrame() override { ++frames; }
};

struct FirstService : WorldService {
  using WorldService::WorldService;
  // GetService makes the service on first use, here in the middle of the first frame's opening
  // stage.
  void BeginFrame() override { GetWorld().GetService<LateService>(); }
};

TEST_F(LifecycleTest, ServiceMadeDuringAStageJoinsAfterIt) {
  t->GetService<FirstService>();
  t.Step(2);
  ASSERT_NE(t->FindService<LateService>(), nullptr);
  // Made in the first frame's BeginFrame, it already takes part in that frame's EndFrame, so two
  // steps count 2 and not 1.
  EXPECT_EQ(t->FindService<LateService>()->frames, 2);
}

}  // namespace
}  // namespace Velmora
