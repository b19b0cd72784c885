// The computed reads of the shared value assets, and the asset types files can name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include "velmora/core/values/bool_reference.h"
#include "velmora/core/values/bool_variable.h"
#include "velmora/core/values/entity_list_variable.h"
#include "velmora/core/values/entity_variable.h"
#include "velmora/core/values/entity_variable_local.h"
#include "velmora/core/values/float_list_variable.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/core/values/int_variable.h"
#include "velmora/core/values/string_variable.h"
#include "velmora/core/values/transform_variable.h"
#include "velmora/core/values/value_reading.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/core/values/vector3_variable.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

class VariablesTest : public ::testing::Test {
 protected:
  // Supplies the entities, and must exist while values are drawn at random.
  TestWorld t;
};

TEST_F(VariablesTest, FloatVariableComputesByType) {
  using Kind = FloatVariable::VariableGetTypeEnum;
  // All lists and limits are filled at once, so each result below depends on Type_ alone.
  FloatVariable v;
  v.Value = 2;
  v.LocalList = {FloatReference(10), FloatReference(11), FloatReference(12)};
  v.MultiplyList = {FloatReference(3), FloatReference(4)};
  v.AddList = {FloatReference(3), FloatReference(4)};
  // Equal limits make the random range predictable: the only possible draw is 5.
  v.Min = FloatReference(5);
  v.Max = FloatReference(5);

  v.Type_ = Kind::FromValue;
  EXPECT_EQ(v.GetSet(), 2.f);
  // The stored 2 is the starting point for both kinds of arithmetic: 2 * 3 * 4 = 24, and below 2 +
  // 3 + 4 = 9.
  v.Type_ = Kind::Multiply;
  EXPECT_EQ(v.GetSet(), 24.f);
  v.Type_ = Kind::Add;
  EXPECT_EQ(v.GetSet(), 9.f);
  v.Type_ = Kind::FromRandomRange;
  EXPECT_EQ(v.GetSet(), 5.f);
  // A type outside the enum reads as 0 and does not fall back to the stored 2.
  v.Type_ = static_cast<Kind>(9);
  EXPECT_EQ(v.GetSet(), 0.f);

  v.Type_ = Kind::FromLocalList;
  // The index is clamped to the list: -3 becomes 0 and reads 10, and 7 becomes 2 and reads 12.
  for (auto [index, expected] : {std::pair{-3, 10.f}, {1, 11.f}, {7, 12.f}}) {
    v.ListIndex = IntReference(index);
    EXPECT_EQ(v.GetSet(), expected) << "index " << index;
  }
  // Writes go to Value even while reads come from the list, so 8 plus 1.5 leaves 9.5 stored.
  v.SetGetSet(8);
  v.Add(1.5f);
  EXPECT_EQ(v.Value, 9.5f);
  // With no entries there is nothing to clamp to, and the read throws.
  v.LocalList.clear();
  EXPECT_THROW(v.GetSet(), IndexOutOfRange);
}

TEST_F(VariablesTest, StringVariableIndexIsNotClampedAndRandomModesPickUniformly) {
  using Kind = StringVariable::VariableGetTypeEnum;
  StringVariable v;
  v.Value = "stored";
  v.LocalList = {StringReference("a"), StringReference("b"), StringReference("c")};
  EXPECT_EQ(v.GetSet(), "stored");
  v.Type_ = Kind::FromRandomRange;
  EXPECT_EQ(v.GetSet(), "");

  v.Type_ = Kind::FromLocalList;
  v.ListIndex = IntReference(2);
  EXPECT_EQ(v.GetSet(), "c");
  // Index 3 is one past the end of three entries. It throws here, and so does -1, where a
  // FloatVariable would clamp both.
  v.ListIndex = IntReference(3);
  EXPECT_THROW(v.GetSet(), IndexOutOfRange);
  v.ListIndex = IntReference(-1);
  EXPECT_THROW(v.GetSet(), IndexOutOfRange);

  // ListIndex is still -1, which the random modes do not use. Despite its name, this mode gives
  // the three texts equal chances.
  v.IndexType = StringVariable::IndexTypeEnum::RandomIndexWithPriority;
  std::map<std::string, int> counts;
  for (int i = 0; i < 3000; ++i) ++counts[v.GetSet()];
  ASSERT_EQ(counts.size(), 3u);
  // Around 1000 hits are expected for each text. The standard deviation is about 26, so a margin
  // of 150 is nearly six of them and chance failures are very unlikely.
  for (const auto& [text, count] : counts) EXPECT_NEAR(count, 1000, 150) << text;
}

TEST_F(VariablesTest, ReferencesToIntBoolAndStringAssetsReadAndWriteTheStoredValue) {
  auto number = std::make_shared<IntVariable>();
  auto flag = std::make_shared<BoolVariable>();
  auto text = std::make_shared<StringVariable>();
  IntReference i;
  BoolReference b;
  StringReference s;
  EXPECT_TRUE(i.IsConstant && b.IsConstant && s.IsConstant);
  // All three now look to an asset that has not been set, so reading throws instead of returning
  // the constant.
  i.IsConstant = b.IsConstant = s.IsConstant = false;
  EXPECT_THROW(i.Value(), MissingReference);
  EXPECT_THROW(b.Value(), MissingReference);
  EXPECT_THROW(s.Value(), MissingReference);
  i.Variable = number;
  b.Variable = flag;
  s.Variable = text;
  // The write goes through the reference into the asset. AddValue then changes the asset directly,
  // and the reference reads 4 + 3 = 7, so it keeps no copy of its own.
  i.SetValue(4);
  b.SetValue(true);
  s.SetValue("hi");
  number->AddValue(3);
  EXPECT_EQ(i.Value(), 7);
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(s.Value(), "hi");
  text->Type_ = StringVariable::VariableGetTypeEnum::FromRandomRange;
  EXPECT_EQ(s.Value(), "");  // reads go through the asset's mode, writes do not
  s.SetValue("again");
  EXPECT_EQ(text->Value, "again");
}

TEST_F(VariablesTest, Vector3ReferenceFallsBackToItsComponentsWithoutAnAsset) {
  Vector3Reference r(Vector3(1, 2, 3));
  EXPECT_EQ(r.Value(), Vector3(1, 2, 3));
  // Type 1 asks for the asset. Without one, a read is put together from X, Y and Z, but a write
  // has no such fallback and throws.
  r.Type = 1;
  r.X = FloatReference(4);
  r.Y = FloatReference(5);
  r.Z = FloatReference(6);
  EXPECT_EQ(r.Value(), Vector3(4, 5, 6));
  EXPECT_THROW(r.SetValue(Vector3(0)), MissingReference);
  // Once an asset is present it takes precedence over the components, which still hold 4, 5 and 6.
  r.Variable = std::make_shared<Vector3Variable>();
  r.SetValue(Vector3(7, 8, 9));
  EXPECT_EQ(r.Value(), Vector3(7, 8, 9));
  r.Variable->SetValueZero();
  EXPECT_EQ(r.Value(), Vector3(0, 0, 0));
  // With an unknown type the asset is passed over even though it is set: the write is dropped and
  // the read comes from the components again.
  r.Type = 2;
  r.SetValue(Vector3(1));  // ignored
  EXPECT_EQ(r.Value(), Vector3(4, 5, 6));
}

TEST_F(VariablesTest, EntityVariablePicksByValueIndexOrRandomly) {
  Entity& a = t.Make("A");
  Entity& b = t.Make("B");
  EntityVariable v;
  v.SetValue(a);
  EXPECT_EQ(v.GetSet().TryGet(), &a);
  // After SetNull the read gives an empty handle, which tests as false, and does not throw.
  v.SetNull();
  EXPECT_FALSE(v.GetSet());

  v.Type_ = EntityVariable::VariableGetTypeEnum::FromLocalList;
  v.LocalList = {EntityReference(a), EntityReference(b)};
  v.ListIndex = IntReference(5);
  EXPECT_EQ(v.GetSet().TryGet(), &b);  // clamped
  v.IndexType = EntityVariable::IndexTypeEnum::RandomIndex;
  std::set<Entity*> seen;
  // Two equally likely entries and 100 draws make it practically certain that both turn up.
  for (int i = 0; i < 100; ++i) seen.insert(v.GetSet().TryGet());
  EXPECT_EQ(seen, (std::set<Entity*>{&a, &b}));
}

TEST_F(VariablesTest, PriorityDrawUsesStrictBandsAndTheLastMatchWins) {
  Entity& first = t.Make("First");
  Entity& second = t.Make("Second");
  Entity& third = t.Make("Third");
  // Builds one entry whose band runs from min to max; the drawn number is compared with these
  // bands.
  auto entry = [](Entity& e, float min, float max) {
    PriortyList p;
    p.Object = EntityReference(e);
    p.min = min;
    p.max = max;
    return p;
  };
  EntityVariable v;
  v.Type_ = EntityVariable::VariableGetTypeEnum::FromLocalList;
  v.IndexType = EntityVariable::IndexTypeEnum::RandomIndexWithPriority;
  v.maxPriortyValue = 0;  // every draw is exactly 0

  struct Case {
    std::vector<PriortyList> list;
    Entity* expected;
  };
  // When no band holds the draw, the first entry is returned, which the first two cases show with
  // a first band of 5 to 6. In the last case two bands hold 0 and the later one wins; the third
  // entry comes after them but does not match, so it is the last match that counts and not the
  // last entry.
  const Case cases[] = {
      {{entry(first, 5, 6), entry(second, 0, 1)}, &first},    // 0 is on a band's edge: no match
      {{entry(first, 5, 6), entry(second, -1, 0)}, &first},   // ... at either end
      {{entry(first, 5, 6), entry(second, -1, 1)}, &second},  // inside
      {{entry(first, -1, 1), entry(second, -1, 1), entry(third, 5, 6)}, &second},  // last match
  };
  for (const Case& c : cases) {
    v.PriorityList = c.list;
    EXPECT_EQ(v.GetSet().TryGet(), c.expected);
  }

  // Draws now spread from 0 to 3: those between 0 and 1 give the first entity, those between 1 and
  // 3 the second. A draw exactly on an edge matches neither band and falls back to the first
  // entry.
  v.maxPriortyValue = 3;
  v.PriorityList = {entry(first, 0, 1), entry(second, 1, 3)};
  std::set<Entity*> seen;
  for (int i = 0; i < 100; ++i) seen.insert(v.GetSet().TryGet());
  EXPECT_EQ(seen, (std::set<Entity*>{&first, &second}));

  // An empty list has no first entry to fall back on, so the read throws.
  v.PriorityList.clear();
  EXPECT_THROW(v.GetSet(), IndexOutOfRange);
}

TEST_F(VariablesTest, LocalEntityReferencesChainThroughComponents) {
  Entity& target = t.Make("Target");
  auto& second = t.MakeWith<EntityVariableLocal>("Second");
  second._Object = EntityReference(target);
  auto& first = t.MakeWith<EntityVariableLocal>("First");
  // Mode 2 passes the read on to another component. Together with r below this makes a chain of r,
  // first, second and then the target.
  first._Object.Mode = 2;
  first._Object.LocalVariable = Handle<EntityVariableLocal>(second);

  EntityReference r;
  r.Mode = 2;
  r.LocalVariable = Handle<EntityVariableLocal>(first);
  EXPECT_EQ(r.Value().TryGet(), &target);
  Entity& other = t.Make("Other");
  // A write follows the same chain to its end and replaces the constant held by second. Whatever
  // reads through first or second sees the new entity too.
  r.SetValue(Handle<Entity>(other));
  EXPECT_EQ(second._Object.Constance.TryGet(), &other);
  EXPECT_EQ(first.Value().TryGet(), &other);

  auto asset = std::make_shared<EntityVariable>();
  // Mode 1 looks only at the asset. It throws while Variable is null, although LocalVariable is
  // still set and would lead to an entity.
  r.Mode = 1;
  EXPECT_THROW(r.Value(), MissingReference);
  r.Variable = asset;
  r.SetValue(Handle<Entity>(target));
  EXPECT_EQ(asset->Value.TryGet(), &target);
}

TEST_F(VariablesTest, ALoopOfLocalReferencesFaultsAndAMissingComponentIsAMissingReference) {
  auto& self = t.MakeWith<EntityVariableLocal>("Loop");
  self._Object.Mode = 2;
  // The component refers to itself. Reading and writing both walk the chain, so both have to
  // detect the loop.
  self._Object.LocalVariable = Handle<EntityVariableLocal>(self);
  EXPECT_THROW(self.Value(), Fault);
  EXPECT_THROW(self.SetValue(Handle<Entity>()), Fault);

  // Mode 3 also needs a component, and none has been given.
  EntityReference dangling;
  dangling.Mode = 3;
  EXPECT_THROW(dangling.Value(), MissingReference);
}

// Each asset reads the next through its local list: every hop is one asset, whatever references
// sit between them, so a long chain reads and only a loop (or a longer chain) faults.
TEST_F(VariablesTest, AssetChainsAreCountedInHopsAndOnlyALoopFaults) {
  // Builds `length` assets in which each one but the last reads its successor, and the last holds
  // 7. The length must be at least 1, because back() needs an element. Returning the whole vector
  // lets callers reach any link of the chain.
  const auto chain = [](int length) {
    std::vector<std::shared_ptr<FloatVariable>> assets(static_cast<size_t>(length));
    for (auto& a : assets) a = std::make_shared<FloatVariable>();
    for (size_t i = 0; i + 1 < assets.size(); ++i) {
      FloatReference next;
      next.Mode = 1;
      next.FloatObject = assets[i + 1];
      assets[i]->Type_ = FloatVariable::VariableGetTypeEnum::FromLocalList;
      assets[i]->LocalList = {next};
    }
    assets.back()->Value = 7;
    return assets;
  };
  EXPECT_EQ(chain(60).front()->GetSet(), 7.f);
  // The limit is inclusive: a chain of exactly kMaxHops assets still reads, and one more asset
  // faults. The temporary vector lives until the end of the expression, so the assets exist
  // throughout the read.
  EXPECT_EQ(chain(ValueReading::DepthGuard::kMaxHops).front()->GetSet(), 7.f);
  EXPECT_THROW(chain(ValueReading::DepthGuard::kMaxHops + 1).front()->GetSet(), Fault);

  auto loop = chain(3);
  // The last asset now reads the first one, which closes three assets into a ring. It is far
  // shorter than the limit, but going round it uses up the hops.
  loop.back()->Type_ = FloatVariable::VariableGetTypeEnum::FromLocalList;
  FloatReference back;
  back.Mode = 1;
  back.FloatObject = loop.front();
  loop.back()->LocalList = {back};
  try {
    loop.front()->GetSet();
    ADD_FAILURE() << "a loop read";
  } catch (const Fault& fault) {
    // The message mentions both possible causes, because counting hops cannot tell a loop from a
    // chain that is merely too long.
    EXPECT_THAT(fault.what(), ::testing::HasSubstr("loop of references (more than 64 hops)"));
  }
  loop.back()->LocalList.clear();  // the assets hold each other: break the cycle
}

TEST_F(VariablesTest, EveryAssetAndTheLocalComponentCanBeNamedInFiles) {
  for (const char* name : {"FloatVariable", "IntVariable", "BoolVariable", "StringVariable",
                           "Vector3Variable", "TransformVariable", "FloatListVariable",
                           "EntityVariable", "EntityListVariable", "EntityVariableLocal"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    // ASSERT ends the test here, since the next line would go through a null pointer. Checking
    // createObject as well shows that the type can be built from its name and not just found.
    ASSERT_NE(type, nullptr) << name;
    EXPECT_TRUE(type->createObject) << name;
  }
  // The C++ member is Type_, the file key stays "Type".
  EXPECT_NE(TypeOf<FloatVariable>().FindField("Type"), nullptr);
  // Files use this exact spelling of the key, so changing it would stop existing files from
  // setting the value.
  EXPECT_NE(TypeOf<EntityVariable>().FindField("maxPriortyValue"), nullptr);
  // AddValue is registered as an operation, which lets it be looked up by name.
  EXPECT_NE(TypeOf<IntVariable>().FindOperation("AddValue"), nullptr);
}

}  // namespace
}  // namespace Velmora
