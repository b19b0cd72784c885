// Arithmetic and comparison blocks: what they write or raise, and on which moments.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/built_in_scene.h"
#include "velmora/core/events/logic/bool_operator.h"
#include "velmora/core/events/logic/float_add.h"
#include "velmora/core/events/logic/float_minus.h"
#include "velmora/core/events/logic/float_operator.h"
#include "velmora/core/events/logic/int_operator.h"
#include "velmora/core/values/float_variable.h"

namespace Velmora {
namespace {

using Testing::BuildInScene;
using ::testing::ElementsAre;
using Testing::TestWorld;

// Makes a reference in mode 1, whose writes land in the given asset. A test can then read the
// result from the asset without going through the block.
FloatReference Into(const std::shared_ptr<FloatVariable>& asset) {
  FloatReference r;
  r.Mode = 1;
  r.FloatObject = asset;
  return r;
}

TEST(FloatAddTest, AddsIntoAnAssetAtEveryEnableButNeverOnUpdate) {
  TestWorld t;
  auto onEnable = std::make_shared<FloatVariable>();
  auto onUpdate = std::make_shared<FloatVariable>();
  FloatAdd* adder = nullptr;
  BuildInScene(t, [&](World& w) {
    adder = &w.CreateEntity("OnEnable").AddComponent<FloatAdd>();
    // Set before the hooks run, so loading the scene already counts as the first enable and writes
    // 2 + 3 = 5.
    adder->_OnEnable = true;
    adder->_Float1 = FloatReference(2);
    adder->_Float2 = FloatReference(3);
    adder->_Result = Into(onEnable);
    // Its own frame hook replaces the one that would serve _OnUpdate.
    FloatAdd& idle = w.CreateEntity("OnUpdate").AddComponent<FloatAdd>();
    idle._OnUpdate = true;
    idle._Float1 = FloatReference(2);
    idle._Float2 = FloatReference(3);
    idle._Result = Into(onUpdate);
  });
  EXPECT_FLOAT_EQ(onEnable->Value, 5);
  // Clearing the asset makes the second 5 proof of a new sum and not a leftover of the first.
  onEnable->Value = 0;
  adder->GetEntity().SetActive(false);
  adder->GetEntity().SetActive(true);
  EXPECT_FLOAT_EQ(onEnable->Value, 5);
  // Five frames pass with the update flag set and the asset stays at 0; a sum on any of them would
  // leave 5.
  t.Step(5);
  EXPECT_FLOAT_EQ(onUpdate->Value, 0);
}

TEST(FloatMinusTest, WritesTheDifferenceIntoAConstantResult) {
  TestWorld t;
  FloatMinus& minus = t.MakeWith<FloatMinus>("Minus");
  minus._Float1 = FloatReference(2);
  minus._Float2 = FloatReference(3.5f);
  // _Result is left in its default mode, so the difference 2 - 3.5 = -1.5 is kept in the reference
  // itself and read back from there. It also shows that the first value is the one subtracted
  // from.
  minus._Minus();
  EXPECT_FLOAT_EQ(minus._Result.Value(), -1.5f);
}

// Works for the float and the int operator alike, as both have the same event names. The listeners
// hold a reference to the local list and stay on the operator after the return, so pass each
// operator once and do not compare it again.
template <class Operator>
std::vector<std::string> Compare(Operator& op) {
  std::vector<std::string> raised;
  op.OnEqual.AddListener([&raised] { raised.push_back("equal"); });
  // The outcomes are told from the second value's side: values 1 and 2 raise this event because
  // two is bigger than one.
  op.OnBiggerThenValueOne.AddListener([&raised] { raised.push_back("two bigger"); });
  op.OnSmallThenValueOne.AddListener([&raised] { raised.push_back("two smaller"); });
  op.Compare();
  return raised;
}

TEST(OperatorTest, FloatAndIntComparisonsRaiseExactlyOneOutcome) {
  TestWorld t;
  struct Case {
    float one, two;
    const char* outcome;
  };
  for (const Case& c : {Case{1, 2, "two bigger"}, Case{2, 2, "equal"}, Case{3, 2, "two smaller"}}) {
    SCOPED_TRACE(c.outcome);
    // New operators for each case, so no listeners from an earlier Compare are left on them.
    auto& f = t.MakeWith<FloatOperator>("F");
    f._ValueOne = FloatReference(c.one);
    f._ValueTwo = FloatReference(c.two);
    EXPECT_THAT(Compare(f), ElementsAre(c.outcome));
    auto& i = t.MakeWith<IntOperator>("I");
    // The case values are whole numbers, so the cast loses nothing and both operators must agree.
    i._ValueOne = IntReference(static_cast<int>(c.one));
    i._ValueTwo = IntReference(static_cast<int>(c.two));
    EXPECT_THAT(Compare(i), ElementsAre(c.outcome));
  }
}

TEST(OperatorTest, BoolComparisonRaisesEqualOrNotEqual) {
  TestWorld t;
  for (bool one : {false, true}) {
    for (bool two : {false, true}) {
      auto& b = t.MakeWith<BoolOperator>("B");
      b._ValueOne = BoolReference(one);
      b._ValueTwo = BoolReference(two);
      // Counts, not flags, so an event raised twice would fail as well as one raised wrongly.
      int equal = 0, notEqual = 0;
      b.OnEqual.AddListener([&equal] { ++equal; });
      b.OnNotEqual.AddListener([&notEqual] { ++notEqual; });
      b.Compare();
      EXPECT_EQ(equal, one == two ? 1 : 0);
      EXPECT_EQ(notEqual, one == two ? 0 : 1);
    }
  }
}

TEST(OperatorTest, ACompareRunsOnEveryFrameWithTheUpdateFlag) {
  TestWorld t;
  FloatOperator* op = nullptr;
  BuildInScene(t, [&](World& w) {
    op = &w.CreateEntity("Op").AddComponent<FloatOperator>();
    // Both values keep their equal defaults, so each frame's comparison raises OnEqual. Unlike
    // FloatAdd, this operator does act on the update flag: three frames, three raises.
    op->_OnUpdate = true;
  });
  int equal = 0;
  op->OnEqual.AddListener([&equal] { ++equal; });
  t.Step(3);
  EXPECT_EQ(equal, 3);
}

}  // namespace
}  // namespace Velmora
