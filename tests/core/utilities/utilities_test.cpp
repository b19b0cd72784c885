// The activation and transform utilities: their rules at the edges (chances, indices out of range,
// timing of staggered switching), the resolution arithmetic, the web-address guard, and the
// procedural animations' ends.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "velmora/core/utilities/activation.h"
#include "velmora/core/utilities/animation_events.h"
#include "velmora/core/utilities/application_actions.h"
#include "velmora/core/utilities/positioning.h"
#include "velmora/core/utilities/procedural_animations.h"
#include "velmora/host/app/application.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;

// Reads each child's own flag in child order, so position i in the result matches p.Child(i) in
// the tests below.
std::vector<bool> ChildFlags(const Entity& e) {
  std::vector<bool> out;
  for (size_t i = 0; i < e.ChildCount(); ++i) out.push_back(e.Child(i).ActiveSelf());
  return out;
}

// Builds a parent named "Parent" whose children C0, C1 and so on each get the flag `on`. The
// parent itself stays on, so tests that need its enabling to happen later switch it off
// themselves.
Entity& Parent(Testing::TestWorld& t, int children, bool on = true) {
  Entity& p = t.Make("Parent");
  for (int i = 0; i < children; ++i) t.Make("C" + std::to_string(i), &p).SetActive(on);
  return p;
}

TEST(ActivationTest, APercentageOnlySwitchesOnForDrawsBelowIt) {
  Testing::TestWorld t;
  auto& a = t.MakeWith<ActivePercentage>("A");
  struct Case {
    float percent;
    int draw;
    bool on;
  };
  // The comparison is strict: at 50 percent a draw of 49 switches on and a draw of 50 does not.
  // That is also why 0 percent stays off even for the lowest draw, 0, and 100 percent is on for
  // 99.
  for (Case c : {Case{100, 99, true}, Case{0, 0, false}, Case{50, 49, true}, Case{50, 50, false}}) {
    a._PercentageValue = FloatReference(c.percent);
    EXPECT_EQ(a.OnFor(c.draw), c.on) << c.percent << " " << c.draw;
  }
}

TEST(ActivationTest, ASelectedChildOutsideTheChildrenSwitchesAllOff) {
  Testing::TestWorld t;
  Entity& p = Parent(t, 3);
  // The parent goes off before the component is added, so that enabling it again runs the
  // component with Index already set to 5.
  p.SetActive(false);
  auto& s = p.AddComponent<ActiveSelectedChild>();
  // Valid indices for three children are 0 to 2. Index 5 matches none of them, and the result is
  // that all go off rather than the last one staying on.
  s.Index = IntReference(5);
  p.SetActive(true);
  EXPECT_THAT(ChildFlags(p), ElementsAre(false, false, false));
  s.SetIndex(1);
  t.Step();
  EXPECT_THAT(ChildFlags(p), ElementsAre(false, true, false));
  // AddIndex is relative: the index was 1, so adding 1 selects child 2 and switches child 1 off
  // again. The flags are read after a step, as with SetIndex.
  s.AddIndex(1);
  t.Step();
  EXPECT_THAT(ChildFlags(p), ElementsAre(false, false, true));
}

TEST(ActivationTest, ChildrenSwitchOnOneDelayApartAndALaterPlayRepeatsTheLast) {
  // Each step advances 0.25 s, so a delay of 1 s lasts exactly four frames. The children are
  // therefore due at frames 4, 8 and 12, and the first one waits a full delay too.
  Testing::TestWorld t(1, 0.25f);
  Entity& p = Parent(t, 3, false);
  p.SetActive(false);
  auto& over = p.AddComponent<ActiveAllChildsOverTime>();
  over._Delay = FloatReference(1);
  p.SetActive(true);
  std::vector<int> onAt;  // frame at which each child came on
  for (int frame = 1; frame <= 14; ++frame) {
    t.Step();
    // onAt.size() doubles as the index of the next child awaited. The loop keeps going while
    // children are on, so two that came on together would be recorded with the same frame and fail
    // the check.
    for (size_t i = onAt.size(); i < 3 && p.Child(i).ActiveSelf(); ++i) onAt.push_back(frame);
  }
  EXPECT_THAT(onAt, ElementsAre(4, 8, 12));
  EXPECT_FALSE(over._playing);
  // After the run has ended, another Play waits one delay (four steps of 0.25 s) and switches on
  // the last child again. The index stays at 2 instead of moving past the children.
  p.Child(2).SetActive(false);
  over.Play();
  t.Step(4);
  EXPECT_TRUE(p.Child(2).ActiveSelf());
  EXPECT_EQ(over._currentIndex, 2);
}

TEST(ActivationTest, AChildOrObjectFollowsItsFlagAndAChildlessEntityFaults) {
  Testing::TestWorld t;
  Entity& p = Parent(t, 1);
  auto& c = p.AddComponent<ActiveChildIfBool>();
  c._Value = BoolReference(false);
  t.Step();
  EXPECT_FALSE(p.Child(0).ActiveSelf());
  c._Value = BoolReference(true);
  t.Step();
  EXPECT_TRUE(p.Child(0).ActiveSelf());
  t.MakeWith<ActiveChildIfBool>("Lonely");
  t.Step(2);
  EXPECT_EQ(t.FaultOccurrences(), 2u);
}

TEST(PositioningTest, ResetOnEnableReturnsToTheFirstPosition) {
  Testing::TestWorld t;
  Entity& e = t.Make("Crate");
  // The position has to be set before the component is added, because (1, 2, 0) is the one it
  // remembers. The later move to (5, 5, 0) is not remembered, so switching off and on brings the
  // crate back.
  e.GetTransform().SetPosition({1, 2, 0});
  e.AddComponent<ResetPositionOnEnable>();
  e.GetTransform().SetPosition({5, 5, 0});
  e.SetActive(false);
  e.SetActive(true);
  EXPECT_EQ(e.GetTransform().Position(), (Vector3{1, 2, 0}));
}

TEST(PositioningTest, SetPositionWaitsForItsObjectWhenAsked) {
  Testing::TestWorld t;
  Entity& goal = t.Make("Goal");
  goal.GetTransform().SetPosition({3, 0, 0});
  Entity& mover = t.Make("Mover");
  auto& s = t.MakeWith<SetPosition>("Setter");
  s._TargetPos = EntityReference(Handle<Entity>(goal));
  // With this flag set, a setter that has no object yet keeps trying instead of faulting: after
  // two steps the flag is still true and no fault is recorded.
  s._UpdateUntilPositionSet = true;
  t.Step(2);
  EXPECT_TRUE(s._UpdateUntilPositionSet);
  EXPECT_TRUE(t.Faults().empty());
  s._Object = EntityReference(Handle<Entity>(mover));
  // Once the object is known, one step copies the goal's position to the mover and clears the
  // flag, which ends the waiting.
  t.Step();
  EXPECT_FALSE(s._UpdateUntilPositionSet);
  EXPECT_EQ(mover.GetTransform().Position(), (Vector3{3, 0, 0}));
}

TEST(ApplicationActionsTest, ResolutionRules) {
  struct Case {
    // When true, the case uses SetResolutionNew and its target column is not used.
    bool fitTo480;
    SetResolution::ScreenResolutionEnum target;
    int w, h, expectW, expectH;
  };
  using R = SetResolution::ScreenResolutionEnum;
  // 2560x1440 is 16:9 and shrinks to 1280x720, while 2000x1000 (2:1) and 1000x600 (5:3) keep their
  // size, as does 960x540, already at its target. In the 480 form 1920x1080 becomes 853x480, since
  // 1920 * 480 / 1080 is 853.3 and the fraction is dropped, but 800x600 stays although it is
  // taller than 480.
  const Case cases[] = {
      {false, R::_640, 1000, 600, 1000, 600},    {false, R::_1280, 2560, 1440, 1280, 720},
      {false, R::_1280, 2000, 1000, 2000, 1000}, {false, R::_960, 960, 540, 960, 540},
      {true, R::_1280, 1920, 1080, 853, 480},    {true, R::_1280, 800, 600, 800, 600},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Testing::TestWorld t;
    Screen& screen = t->GetService<Screen>();
    // The starting size is set before the component exists, so the component finds it when the
    // step runs.
    screen.SetResolution(c.w, c.h, false);
    if (c.fitTo480) {
      t.MakeWith<SetResolutionNew>("R");
    } else {
      t.MakeWith<SetResolution>("R").TargetResolution = c.target;
    }
    t.Step();
    EXPECT_EQ(screen.Width(), c.expectW);
    EXPECT_EQ(screen.Height(), c.expectH);
    // The frame rate becomes 60 in each case, including those where the size is left alone.
    EXPECT_EQ(screen.TargetFrameRate(), 60);
  }
}

TEST(ApplicationActionsTest, OnlyWebAddressesAreOpened) {
  Testing::TestWorld t;
  std::vector<std::string> opened;
  // The opener is replaced by a recorder, so no browser starts and the list shows exactly which
  // addresses got through.
  t->GetService<Application>().SetUrlOpener([&](const std::string& u) {
    opened.push_back(u);
    return true;
  });
  auto& o = t.MakeWith<OpenUrl>("Link");
  o._OpenUrl("https://example.org/help");
  o._OpenUrl("file:///etc/passwd");
  // This one begins with https too, so the prefix alone is not enough: the address also holds a
  // semicolon and spaces, and it is not passed on.
  o._OpenUrl("https://x.org/; rm -rf ~");
  EXPECT_THAT(opened, ElementsAre("https://example.org/help"));
  t.MakeWith<Quite>("Quit")._Quite();
  EXPECT_TRUE(t->GetService<Application>().QuitRequested());
}

TEST(AnimationEventTest, EveryEntryOfTheNameIsRaisedInOrder) {
  Testing::TestWorld t;
  auto& relay = t.MakeWith<AnimationEvent>("Relay");
  std::vector<std::string> seen;
  // Two entries share the name "Step" with "Hit" between them. Getting a and c shows that the
  // search goes on after the first match, skips other names and keeps list order.
  relay._Events.resize(3);
  relay._Events[0]._Name = "Step";
  relay._Events[1]._Name = "Hit";
  relay._Events[2]._Name = "Step";
  relay._Events[0]._Event.AddListener([&] { seen.push_back("a"); });
  relay._Events[1]._Event.AddListener([&] { seen.push_back("b"); });
  relay._Events[2]._Event.AddListener([&] { seen.push_back("c"); });
  relay._AnimationEvent("Step");
  EXPECT_THAT(seen, ElementsAre("a", "c"));
}

TEST(ProceduralAnimationTest, AZeroTimeJumpsToTheCurveStartAndStops) {
  Testing::TestWorld t;
  Entity& e = t.Make("Bob");
  e.GetTransform().SetLocalPosition({1, 0, 0});
  auto& a = e.AddComponent<LocalPositionAnimation>();
  a._Value = Vector3Reference(Vector3{0, 2, 0});
  a._Time = FloatReference(0);
  // The curve is 0.5 at its start and 1 at its end. With a time of 0 the start counts: 0.5 * 2
  // adds 1 to y, giving (1, 1, 0), whereas the curve's end would have given (1, 2, 0).
  a._Curve = AnimationCurve::Linear(0, 0.5f, 1, 1);
  t.Step();
  a.Play();
  t.Step();
  EXPECT_EQ(e.GetTransform().LocalPosition(), (Vector3{1, 1, 0}));
  EXPECT_FALSE(a._playing);
}

TEST(ProceduralAnimationTest, SquashAndStretchEndsExactlyOnTheRecordedScale) {
  // Twelve steps of 0.07 s make 0.84 s. The final comparison is exact, so the animation has to
  // write the recorded scale back at its end rather than leave the last computed value.
  Testing::TestWorld t(1, 0.07f);
  Entity& e = t.Make("Blob");
  e.GetTransform().SetLocalScale({2, 3, 1});
  auto& s = e.AddComponent<LocalScaleSquashAndStretchAnimation>();
  s.SquashAndStretch();
  // Early in the effect the blob is wider than its recorded x of 2 and flatter than its y of 3.
  t.Step(2);
  EXPECT_GT(e.GetTransform().LocalScale().x, 2);
  EXPECT_LT(e.GetTransform().LocalScale().y, 3);
  t.Step(10);
  EXPECT_EQ(e.GetTransform().LocalScale(), (Vector3{2, 3, 1}));
}

TEST(ProceduralAnimationTest, SiblingsPopUpOneAfterAnother) {
  Testing::TestWorld t(1, 0.0625f);
  Entity& p = t.Make("Row");
  for (int i = 0; i < 2; ++i) {
    Entity& c = t.Make("C", &p);
    // The child is off while the component is added, so switching it on afterwards is what starts
    // the effect.
    c.SetActive(false);
    c.AddComponent<ObjectAppearScaleEffectOffset>();
    c.SetActive(true);
  }
  t.Step(4);  // the first waited 0.1 s and is growing, the second waits 0.2 s
  EXPECT_GT(p.Child(0).GetTransform().LocalScale().x, 0);
  EXPECT_EQ(p.Child(1).GetTransform().LocalScale().x, 0);
  // Twenty steps of 0.0625 s make 1.25 s in all, by which time both children have reached full
  // scale exactly.
  t.Step(16);
  EXPECT_EQ(p.Child(0).GetTransform().LocalScale(), (Vector3{1, 1, 1}));
  EXPECT_EQ(p.Child(1).GetTransform().LocalScale(), (Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Velmora
