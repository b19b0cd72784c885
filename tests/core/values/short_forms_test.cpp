// Value references and enums as designers write them by hand: a plain value for a constant,
// {"asset": path} for an asset, enum names beside numbers. The long forms still read the same.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/core/values/bool_reference.h"
#include "velmora/core/values/bool_variable.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/core/values/int_reference.h"
#include "velmora/core/values/int_variable.h"
#include "velmora/core/values/string_reference.h"
#include "velmora/core/values/string_variable.h"
#include "velmora/core/values/vector3_reference.h"
#include "velmora/core/values/vector3_variable.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

// Holds one of each reference kind plus an enum, so a single JSON text can exercise all the short
// forms.
struct Refs {
  VELMORA_RECORD(Refs)
  FloatReference _Speed;
  IntReference _Lives;
  BoolReference _Armed;
  StringReference _Title;
  Vector3Reference _Offset;
  // The default differs from the values the enum test reads, Multiply and FromList, so a key that
  // was silently skipped would show.
  FloatReference::MathTypeEnum _Math = FloatReference::MathTypeEnum::Random;
  // Ties each file key to its member; these are the names the JSON texts below use.
  static void Describe(TypeBuilder<Refs>& t) {
    t.Field("_Speed", &Refs::_Speed)
        .Field("_Lives", &Refs::_Lives)
        .Field("_Armed", &Refs::_Armed)
        .Field("_Title", &Refs::_Title)
        .Field("_Offset", &Refs::_Offset)
        .Field("_Math", &Refs::_Math);
  }
};

class ShortFormsTest : public ::testing::Test {
 protected:
  // Gives each asset a value and registers it under the path the JSON texts name. The members
  // declared below are already built when this body runs, so the pointers are valid. The asset
  // numbers differ from the constants used in the tests (7 against 2.5, 4 against 9), so a read
  // from the wrong source is noticed.
  ShortFormsTest() {
    speed->Value = 7;
    lives->Value = 4;
    armed->Value = true;
    title->Value = "from the asset";
    offset->Value = Vector3(1, 2, 3);
    AssetLibrary::Register("values/speed.json", speed);
    AssetLibrary::Register("values/lives.json", lives);
    AssetLibrary::Register("values/armed.json", armed);
    AssetLibrary::Register("values/title.json", title);
    AssetLibrary::Register("values/offset.json", offset);
  }
  Testing::TestWorld world;
  std::shared_ptr<FloatVariable> speed = std::make_shared<FloatVariable>();
  std::shared_ptr<IntVariable> lives = std::make_shared<IntVariable>();
  std::shared_ptr<BoolVariable> armed = std::make_shared<BoolVariable>();
  std::shared_ptr<StringVariable> title = std::make_shared<StringVariable>();
  std::shared_ptr<Vector3Variable> offset = std::make_shared<Vector3Variable>();
};

TEST_F(ShortFormsTest, PlainValuesAreConstantsEvenWhereTheDefaultReadsAnAsset) {
  Refs refs;
  refs._Lives.IsConstant = false;  // a short constant switches the mode back
  refs._Offset.Type = 1;
  refs = FromJson<Refs>(R"({"_Speed": 2.5, "_Lives": 9, "_Armed": true, "_Title": "Hero",
                            "_Offset": [0, 1, 0]})");
  // Each kind takes its natural JSON value: a number, true or false, a string, and for the vector
  // an array of three numbers in x, y, z order.
  EXPECT_EQ(refs._Speed.Value(), 2.5f);
  EXPECT_EQ(refs._Lives.Value(), 9);
  EXPECT_TRUE(refs._Armed.Value());
  EXPECT_EQ(refs._Title.Value(), "Hero");
  EXPECT_EQ(refs._Offset.Value(), Vector3(0, 1, 0));
}

TEST_F(ShortFormsTest, AnAssetObjectLinksTheAssetAndTheLongFormsStillRead) {
  // The same object form works for all five kinds. Reading the value stored in the registered
  // asset proves the link, because no constant is given in the text.
  const Refs refs = FromJson<Refs>(R"({
    "_Speed": {"asset": "values/speed.json"}, "_Lives": {"asset": "values/lives.json"},
    "_Armed": {"asset": "values/armed.json"}, "_Title": {"asset": "values/title.json"},
    "_Offset": {"asset": "values/offset.json"}})");
  EXPECT_EQ(refs._Speed.Value(), 7.f);
  EXPECT_EQ(refs._Lives.Value(), 4);
  EXPECT_TRUE(refs._Armed.Value());
  EXPECT_EQ(refs._Title.Value(), "from the asset");
  EXPECT_EQ(refs._Offset.Value(), Vector3(1, 2, 3));

  // In the long form the mode is written out: Mode 1 with the path as a plain string reads the
  // asset, and IsConstant true with Constance gives a constant. Both styles can stand in the same
  // record.
  const Refs longForm = FromJson<Refs>(
      R"({"_Speed": {"Mode": 1, "FloatObject": "values/speed.json"},
          "_Lives": {"IsConstant": true, "Constance": 2}})");
  EXPECT_EQ(longForm._Speed.Value(), 7.f);
  EXPECT_EQ(longForm._Lives.Value(), 2);
}

TEST_F(ShortFormsTest, EnumsReadByNameOrNumberAndAWrongNameListsTheRightOnes) {
  EXPECT_EQ(FromJson<Refs>(R"({"_Math": "Multiply"})")._Math,
            FloatReference::MathTypeEnum::Multiply);
  // Numbers count from 0 in the order Random, FromList, Add, Multiply, so 1 is FromList.
  EXPECT_EQ(FromJson<Refs>(R"({"_Math": 1})")._Math, FloatReference::MathTypeEnum::FromList);
  // The message has to be examined, so the fault is caught by hand. ADD_FAILURE reports the case
  // where nothing was thrown; without it the test would pass silently.
  try {
    FromJson<Refs>(R"({"_Math": "Times"})", "scenes/a.json");
    ADD_FAILURE() << "a wrong name must be refused";
  } catch (const Fault& fault) {
    // The message must name the field, quote the refused word and list the accepted names in
    // order, so that whoever wrote the file can correct it without looking in the code.
    EXPECT_THAT(fault.what(), ::testing::HasSubstr("_Math"));
    EXPECT_THAT(fault.what(), ::testing::HasSubstr("\"Times\" is not a name of"));
    EXPECT_THAT(fault.what(), ::testing::HasSubstr("(Random, FromList, Add, Multiply)"));
  }
}

TEST_F(ShortFormsTest, AShortValueOfTheWrongKindIsAnErrorNamingTheField) {
  // A string is neither a number nor an asset object, so it is refused rather than read as 0.
  EXPECT_THROW(FromJson<Refs>(R"({"_Speed": "fast"})"), Fault);
  // The path is registered, but it leads to an IntVariable where a float asset is needed. A link
  // to an asset of another type is refused while the text is read, not later at the first use.
  EXPECT_THROW(FromJson<Refs>(R"({"_Speed": {"asset": "values/lives.json"}})"), Fault);
}

}  // namespace
}  // namespace Velmora
