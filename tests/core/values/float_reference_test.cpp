// Reading and writing designer numbers: plain, asset, advanced arithmetic, list picks, random
// ranges.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>

#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Type is true on a new SubFloatReference, so setting Constance is enough to make it read as a
// constant.
SubFloatReference Constant(float value) {
  SubFloatReference s;
  s.Constance = value;
  return s;
}

// Type false makes the reference read its Variable. A null pointer is accepted here, and reading
// the result then throws MissingReference.
SubFloatReference Linked(std::shared_ptr<FloatVariable> variable) {
  SubFloatReference s;
  s.Type = false;
  s.Variable = std::move(variable);
  return s;
}

// A read of this asset gives a number between min and max, while `stored` sits in Value untouched.
// Choosing `stored` outside the range lets a test tell which of the two was used.
std::shared_ptr<FloatVariable> RandomAsset(float min, float max, float stored) {
  auto asset = std::make_shared<FloatVariable>();
  asset->Type_ = FloatVariable::VariableGetTypeEnum::FromRandomRange;
  asset->Min = FloatReference(min);
  asset->Max = FloatReference(max);
  asset->Value = stored;
  return asset;
}

// Mode is left at its default, so the base of the arithmetic is FloatValue until a test changes
// it.
FloatReference Advanced(FloatReference::MathTypeEnum type) {
  FloatReference r;
  r.Advanced = true;
  r.Type = type;
  return r;
}

class FloatReferenceTest : public ::testing::Test {
 protected:
  TestWorld t;  // the shared random source
};

TEST_F(FloatReferenceTest, NewReferencesAreConstant) {
  EXPECT_EQ(FloatReference().Value(), 0.f);
  EXPECT_TRUE(SubFloatReference().Type);
  FloatReference r;
  r.SetValue(3.5f);
  EXPECT_EQ(r.FloatValue, 3.5f);
  EXPECT_EQ(r.Value(), 3.5f);
}

TEST_F(FloatReferenceTest, AssetModeReadsTheComputedValueAndWritesTheStoredOne) {
  auto asset = RandomAsset(10, 20, 0);
  FloatReference r;
  r.Mode = 1;
  r.FloatObject = asset;
  // The write lands in the asset's Value. As 5 lies outside 10 to 20, the reads below can only
  // pass if they come from the range and not from the stored number.
  r.SetValue(5);
  EXPECT_EQ(asset->Value, 5.f);
  for (int i = 0; i < 20; ++i) {
    const float v = r.Value();
    EXPECT_GE(v, 10.f);
    EXPECT_LE(v, 20.f);
  }
}

TEST_F(FloatReferenceTest, AnUnknownModeReadsZeroAndIgnoresWrites) {
  FloatReference r(7);
  // No mode has the number 5. Reads give 0 instead of the constant 7, and the write of 9 leaves
  // FloatValue as it was.
  r.Mode = 5;
  EXPECT_EQ(r.Value(), 0.f);
  r.SetValue(9);
  EXPECT_EQ(r.FloatValue, 7.f);
  r.Advanced = true;
  r.Type = FloatReference::MathTypeEnum::Add;
  r.AddList = {Constant(3)};
  EXPECT_EQ(r.Value(), 3.f);  // the base of an unknown mode is 0
}

TEST_F(FloatReferenceTest, AddAndMultiplyStartFromTheConstant) {
  struct Case {
    FloatReference::MathTypeEnum type;
    std::vector<SubFloatReference> list;
    float expected;
  };
  // The base takes part: 2 + 3 + 4 = 9 and 2 * 3 * 4 = 24. An empty list leaves the base 2
  // unchanged for both kinds.
  const Case cases[] = {
      {FloatReference::MathTypeEnum::Add, {Constant(3), Constant(4)}, 9},
      {FloatReference::MathTypeEnum::Multiply, {Constant(3), Constant(4)}, 24},
      {FloatReference::MathTypeEnum::Add, {}, 2},
      {FloatReference::MathTypeEnum::Multiply, {}, 2},
  };
  for (const Case& c : cases) {
    FloatReference r = Advanced(c.type);
    r.FloatValue = 2;
    // Both lists get the same entries, so only the type decides whether the result is a sum or a
    // product.
    r.AddList = c.list;
    r.MultiplyList = c.list;
    EXPECT_EQ(r.Value(), c.expected) << static_cast<int>(c.type) << " over " << c.list.size();
  }
}

TEST_F(FloatReferenceTest, ArithmeticInAssetModeUsesTheStoredValueNotTheAssetsOwnMode) {
  FloatReference r = Advanced(FloatReference::MathTypeEnum::Add);
  r.Mode = 1;
  // The base is the stored 2, not a draw from 100 to 200. List entries behave differently: the
  // linked asset is read through its own mode and gives 0, not its stored 99.
  r.FloatObject = RandomAsset(100, 200, 2);
  r.AddList = {Constant(3), Linked(RandomAsset(0, 0, 99))};
  EXPECT_EQ(r.Value(), 5.f);  // 2 + 3 + a random range of [0, 0]
  r.Type = FloatReference::MathTypeEnum::Multiply;
  r.MultiplyList = {Constant(4)};
  EXPECT_EQ(r.Value(), 8.f);
}

TEST_F(FloatReferenceTest, FromListTruncatesThenClampsTheIndex) {
  struct Case {
    float index;
    float expected;
  };
  // 2.9 is cut to 2 and picks 12; -1.5 is cut to -1 and clamped to 0, which picks 10; 40 is
  // clamped to 3 and picks 13. NaN picks the first entry, and 1e30, far too large for an int,
  // picks the last.
  const Case cases[] = {{0, 10},  {2.9f, 12}, {-1.5f, 10}, {3, 13},
                        {40, 13}, {NAN, 10},  {1e30f, 13}};
  FloatReference r = Advanced(FloatReference::MathTypeEnum::FromList);
  r.FromList = {Constant(10), Constant(11), Constant(12), Constant(13)};
  for (const Case& c : cases) {
    r.Index = Constant(c.index);
    EXPECT_EQ(r.Value(), c.expected) << "index " << c.index;
  }
}

TEST_F(FloatReferenceTest, FromListAtRandomVisitsEveryEntry) {
  FloatReference r = Advanced(FloatReference::MathTypeEnum::FromList);
  r.IndexType = FloatReference::IndexTypeEnum::Random;
  r.FromList = {Constant(1), Constant(2), Constant(3)};
  std::set<float> seen;
  // With three equally likely entries, the chance that 200 draws miss one is negligible, so the
  // test is stable.
  for (int i = 0; i < 200; ++i) seen.insert(r.Value());
  EXPECT_EQ(seen, (std::set<float>{1, 2, 3}));
}

TEST_F(FloatReferenceTest, RandomDrawsAnewOnEveryReadWithinBothEnds) {
  FloatReference r = Advanced(FloatReference::MathTypeEnum::Random);
  r.Min = Constant(-1);
  r.Max = Constant(1);
  std::set<float> seen;
  for (int i = 0; i < 50; ++i) {
    const float v = r.Value();
    ASSERT_GE(v, -1.f);
    ASSERT_LE(v, 1.f);
    seen.insert(v);
  }
  // A value drawn once and kept would leave a single entry in the set. The bound stays below 50 to
  // allow for a few repeats.
  EXPECT_GT(seen.size(), 40u);
}

TEST_F(FloatReferenceTest, ConfigurationFaultsAreRaised) {
  // Clamping cannot help when there is no entry at all, so an empty list throws for a given index
  // and for a random one.
  FloatReference emptyList = Advanced(FloatReference::MathTypeEnum::FromList);
  EXPECT_THROW(emptyList.Value(), IndexOutOfRange);
  emptyList.IndexType = FloatReference::IndexTypeEnum::Random;
  EXPECT_THROW(emptyList.Value(), IndexOutOfRange);

  FloatReference noAsset;
  // Mode 1 needs an asset. Without one, both reading and writing throw, and so does a list entry
  // linked to null.
  noAsset.Mode = 1;
  EXPECT_THROW(noAsset.Value(), MissingReference);
  EXPECT_THROW(noAsset.SetValue(1), MissingReference);
  EXPECT_THROW(Linked(nullptr).Value(), MissingReference);
}

TEST_F(FloatReferenceTest, AnAssetThatReadsItselfFaultsInsteadOfOverflowing) {
  auto asset = std::make_shared<FloatVariable>();
  asset->Type_ = FloatVariable::VariableGetTypeEnum::Add;
  FloatReference self;
  self.Mode = 1;
  self.FloatObject = asset;
  // The asset's list now refers back to the asset, so each read would start another. The shared
  // pointers form a cycle as well.
  asset->AddList = {self};
  EXPECT_THROW(asset->GetSet(), Fault);
  asset->AddList.clear();  // break the cycle so the asset can be freed
  asset->Value = 1;
  EXPECT_EQ(asset->GetSet(), 1.f);  // the guard unwound completely
}

}  // namespace
}  // namespace Velmora
