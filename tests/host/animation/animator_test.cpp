// The animation controller: when requests take effect, normalised time, clip events, parameters
// and the warnings for names the controller lacks.
#include "velmora/host/animation/animator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::ElementsAre;
using Testing::TestWorld;

// Drives an animator frame by frame in a small test world, where a plain step mostly lasts 0.1 s.
// HeroController builds the two layers that the fixture hands to an entity carrying an Animator
// and a Receiver; tests then ask for states, step the world and read back names, times, fade
// weights, warnings and received events. A request waits for the animator's next update, and the
// step that enters a state leaves its time at 0, so n steps after a request move the clip on by n
// - 1 frames.
AnimatorState State(std::string name, std::string clip, float length, bool loop,
                    std::vector<AnimatorClipEvent> events = {}) {
  AnimatorState s;
  s._Name = std::move(name);
  s._Clip = std::move(clip);
  s._Length = length;
  s._Loop = loop;
  s._Events = std::move(events);
  return s;
}

// The base layer names no default state, and the tests find it in its first one, "Idle". "Upper"
// names its second state, so starting in "Wave" shows that the name counts and not the list order.
// Event times are seconds into the clip: 0.25 in the 0.5 s "Run" is half a loop, and 0.5 in
// "Attack" is its very end.
std::shared_ptr<AnimatorController> HeroController() {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer base;
  base._States = {
      State("Idle", "idle", 1.f, true),
      State("Run", "run", 0.5f, true, {{0.f, "Step", "left"}, {0.25f, "Step", "right"}}),
      State("Attack", "slash", 0.5f, false, {{0.2f, "Hit", "sword"}, {0.5f, "Done", ""}}),
  };
  AnimatorLayer upper;
  upper._Name = "Upper";
  upper._DefaultState = "Wave";
  upper._States = {State("Rest", "rest", 1.f, true), State("Wave", "wave", 2.f, true)};
  c->_Layers = {base, upper};
  c->_Parameters = {{"Dir", 0.5f}};
  return c;
}

// Receives the clip events of its entity.
class Receiver : public Component {
  VELMORA_OBJECT(Receiver, Component)
 public:
  std::vector<std::string> calls;
  // The frame number goes into the record, so a test can check when an event arrived as well as
  // its text.
  void Hit(const std::string& what) { calls.push_back("Hit " + what + " @" + Frame()); }
  void Step(const std::string& foot) { calls.push_back("Step " + foot + " @" + Frame()); }
  void Done() { calls.push_back("Done @" + Frame()); }
  static void Describe(TypeBuilder<Receiver>& t) {
    // Clip events find their receiver through these operation names, so they must match the event
    // names in the controller.
    t.Operation("Hit", &Receiver::Hit).Operation("Step", &Receiver::Step);
    t.Operation("Done", &Receiver::Done);
  }

 private:
  std::string Frame() const { return std::to_string(GetTime().FrameCount()); }
};

class AnimatorTest : public ::testing::Test {
 protected:
  // The controller is assigned only after the animator was added, yet its default states can be
  // queried before the first step.
  AnimatorTest() : t(1, 0.1f) {
    Entity& hero = t.Make("Hero");
    animator = &hero.AddComponent<Animator>();
    animator->_Controller = HeroController();
    receiver = &hero.AddComponent<Receiver>();
  }
  TestWorld t;
  Animator* animator;
  Receiver* receiver;
};

TEST_F(AnimatorTest, ACrossFadeIsSeenByTheStateQueryOnlyAfterTheControllersUpdate) {
  struct Driver : Component {
    VELMORA_OBJECT(Driver, Component)
    Animator* animator = nullptr;
    std::vector<std::string> seen;
    // OnFrame runs ahead of the animator's update and OnLateFrame after it. The request made in
    // frame 1 therefore still reads "Idle" on the next line and "Attack" in the late call of the
    // same frame.
    void OnFrame() override {
      if (GetTime().FrameCount() == 1) animator->CrossFade("Attack", 0.1f);
      seen.push_back("frame " + animator->CurrentStateName());
    }
    void OnLateFrame() override { seen.push_back("late " + animator->CurrentStateName()); }
  };
  auto& driver = t.MakeWith<Driver>("Driver");
  driver.animator = animator;
  EXPECT_TRUE(animator->IsInState("Idle"));
  t.Step(3);
  EXPECT_THAT(driver.seen, ElementsAre("frame Idle", "late Idle", "frame Idle", "late Attack",
                                       "frame Attack", "late Attack"));
  EXPECT_FALSE(animator->IsInState("Idle"));
  EXPECT_EQ(animator->CurrentClipName(), "slash");
}

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneOnLoopingAndOneShotClipsAlike) {
  t.Step();  // the default state takes effect at 0
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
  t.Step(15);  // 1.5 s of a 1 s loop
  EXPECT_NEAR(animator->NormalizedTime(), 1.5f, 1e-5);
  EXPECT_NEAR(animator->CurrentClipTime(), 0.5f, 1e-5);
  EXPECT_NEAR(animator->NormalizedTime(1), 0.75f, 1e-5);  // the upper layer: 2 s "Wave"

  animator->Play("Attack");
  t.Step();
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
  // Four frames are 0.4 s of a 0.5 s clip, hence 0.8; three more make 0.7 s and 1.4.
  t.Step(4);
  EXPECT_NEAR(animator->NormalizedTime(), 0.8f, 1e-5);
  t.Step(3);
  // The one-shot clip holds its last pose, but its phase goes round like a loop's.
  EXPECT_NEAR(animator->NormalizedTime(), 1.4f, 1e-5);
  // A looping clip would stand at 0.7 - 0.5 = 0.2 s here, while the one-shot stays at its full
  // length.
  EXPECT_NEAR(animator->CurrentClipTime(), 0.5f, 1e-5);
  EXPECT_EQ(receiver->calls.size(), 2u);  // "Hit" and "Done", once each
}

TEST_F(AnimatorTest, PlayingTheCurrentStateStartsItAgainAndTheLastRequestOfAFrameWins) {
  animator->Play("Run");
  // One step enters the state and three advance it: 0.3 s of 0.5 s is 0.6.
  t.Step(4);
  ASSERT_NEAR(animator->NormalizedTime(), 0.6f, 1e-5);
  animator->CrossFade("Attack", 0);
  animator->CrossFade("Run", 0);
  t.Step();
  EXPECT_TRUE(animator->IsInState("Run"));
  // Had the request for the state already playing been ignored, this would read 0.4 / 0.5 = 0.8.
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
}

TEST_F(AnimatorTest, ClipEventsCallTheirOperationWithTheirTextAtTheirTime) {
  animator->Play("Attack");
  t.Step(8);  // frame 0 enters; 0.2 s is reached in frame 2, 0.5 s (the end) in frame 5
  EXPECT_THAT(receiver->calls, ElementsAre("Hit sword @2", "Done @5"));
}

TEST_F(AnimatorTest, EventsOfALoopingClipFireOnEveryLoopEvenWhenAFrameSpansSeveral) {
  // "Run" lasts 0.5 s with steps at 0 and at 0.25 s: normalised 0 and 0.5 of every loop.
  animator->Play("Run");
  // At double speed a 0.3 s frame moves the clip by 0.6 s, which is 1.2 loops of 0.5 s.
  animator->_Speed = 2;
  t.Step();          // enters: the step at 0
  t.StepWith(0.3f);  // 1.2 loops on: the steps at 0.5 and 1.0
  t.StepWith(0.3f);  // to 2.4: at 1.5 and 2.0
  // Events passed within one frame arrive in time order. The one at normalised 1.0 is the next
  // loop's event at 0, so "left" follows "right".
  EXPECT_THAT(receiver->calls, ElementsAre("Step left @0", "Step right @1", "Step left @1",
                                           "Step right @2", "Step left @2"));
  EXPECT_NEAR(animator->NormalizedTime(), 2.4f, 1e-5);
}

TEST_F(AnimatorTest, ACrossFadeToAMissingStateWarnsAndChangesNothing) {
  animator->Play("Run");
  t.Step(3);
  animator->CrossFade("Jump", 0.2f);
  // The second argument is a layer index, and the controller has only layers 0 and 1.
  animator->Play("Idle", 5);
  t.Step();
  EXPECT_TRUE(animator->IsInState("Run"));
  EXPECT_NEAR(animator->NormalizedTime(), 0.6f, 1e-5);  // went on as if nothing was asked
  EXPECT_TRUE(t.LogContains("Animator on \"Hero\" has no state \"Jump\" on layer 0"));
  EXPECT_TRUE(t.LogContains("has no layer 5"));
  EXPECT_TRUE(t.Faults().empty());
  EXPECT_EQ(animator->CurrentStateName(5), "");
}

TEST_F(AnimatorTest, DuringAFadeTheNewStateIsCurrentAndTheOldOneFadesOut) {
  animator->CrossFade("Run", 0.2f);
  t.Step();
  EXPECT_EQ(animator->PreviousStateName(), "Idle");
  // The step that takes up the request already counts towards the fade: 0.1 s of 0.2 s is 0.5, and
  // the next step completes it.
  EXPECT_FLOAT_EQ(animator->FadeWeight(), 0.5f);
  t.Step();
  EXPECT_EQ(animator->PreviousStateName(), "");
  EXPECT_FLOAT_EQ(animator->FadeWeight(), 1);
}

TEST_F(AnimatorTest, FloatParametersStartAtTheControllersValuesAndUnknownNamesWarnOnce) {
  EXPECT_FLOAT_EQ(animator->GetFloat("Dir"), 0.5f);
  animator->SetFloat("Dir", -1);
  EXPECT_FLOAT_EQ(animator->GetFloat("Dir"), -1);
  animator->SetFloat("Speed", 3);
  // The value given for an unknown name is not kept, and the set and this get together log a
  // single warning.
  EXPECT_EQ(animator->GetFloat("Speed"), 0);
  EXPECT_EQ(t->GetLog().CountContaining("has no parameter \"Speed\""), 1u);
}

TEST_F(AnimatorTest, SwitchingTheAnimatorOnStartsItsLayersAgainInTheirDefaultStates) {
  animator->Play("Attack");
  t.Step(3);
  animator->SetEnabled(false);
  t.Step(2);
  animator->SetEnabled(true);
  // Checked before any step: switching on is enough to forget "Attack", and the following step
  // enters the default state at 0.
  EXPECT_TRUE(animator->IsInState("Idle"));
  EXPECT_TRUE(animator->IsInState("Wave", 1));
  t.Step();
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 0);
}

TEST(AnimatorEvents, AFaultingReceiverIsLoggedAndTheOthersStillGetTheEvent) {
  struct Breaks : Component {
    VELMORA_OBJECT(Breaks, Component)
    void Hit(const std::string&) { throw Fault("boom"); }
    static void Describe(TypeBuilder<Breaks>& t) { t.Operation("Hit", &Breaks::Hit); }
  };
  struct Counts : Component {
    VELMORA_OBJECT(Counts, Component)
    int hits = 0;
    float strength = 0;
    // The event carries text, so "2.5" has to be converted to this operation's float parameter.
    void Hit(float s) {
      ++hits;
      strength = s;
    }
    static void Describe(TypeBuilder<Counts>& t) { t.Operation("Hit", &Counts::Hit); }
  };
  TestWorld t(1, 0.1f);
  Entity& e = t.Make("Orc");
  auto& animator = e.AddComponent<Animator>();
  auto controller = std::make_shared<AnimatorController>();
  AnimatorLayer base;
  base._States = {
      State("Swing", "swing", 1.f, false, {{0.1f, "Hit", "2.5"}, {0.2f, "Missing", ""}})};
  controller->_Layers = {base};
  animator._Controller = controller;
  e.AddComponent<Breaks>();
  auto& counts = e.AddComponent<Counts>();
  // Frames 0 to 3 put the clip at 0, 0.1, 0.2 and 0.3 s, which passes both events.
  t.Step(4);
  EXPECT_EQ(counts.hits, 1);
  EXPECT_FLOAT_EQ(counts.strength, 2.5f);
  // Only the thrown error counts as a fault; an event without a receiver is merely logged.
  ASSERT_EQ(t.Faults().size(), 1u);
  EXPECT_THAT(t.Faults()[0], ::testing::HasSubstr("Breaks.AnimationEvent Hit on \"Orc\": boom"));
  EXPECT_TRUE(t.LogContains("Animation event \"Missing\" on \"Orc\" has no receiver"));
}

TEST(AnimatorWithoutController, AnswersEmptyAndDoesNotFault) {
  TestWorld t;
  auto& animator = t.MakeWith<Animator>("Prop");
  t.Step();
  EXPECT_FALSE(animator.IsInState("Idle"));
  EXPECT_EQ(animator.NormalizedTime(), 0);
  EXPECT_EQ(animator.LayerCount(), 0);
  EXPECT_TRUE(t.Faults().empty());
}

}  // namespace
}  // namespace Velmora
