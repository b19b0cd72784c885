// Save-record JSON: the exact text, shortest floats, round trips of every value kind, files from
// newer and older records, and bad texts that must end in one Fault, never a crash.
#include "velmora/host/files/record_json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <limits>

#include "velmora/host/assets/data_asset.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;

// A record with fields of many kinds is written with ToJson, read with FromJson and compared by
// field or by exact text. Many of its defaults are not zero, so a test can tell a default that was
// kept from a value that was read or cleared. Asset links travel as paths, so the fixture
// registers its assets in the library before any test runs. Texts that must fail go through
// FaultOf, which turns the fault into a string to match.
enum class Mood { Calm = 0, Angry = 3 };

struct Score : DataAsset {
  VELMORA_OBJECT(Score, DataAsset)
  float _Value = 0;
  static void Describe(TypeBuilder<Score>& t) { t.Field("_Value", &Score::_Value); }
};

// Needs no fields: it serves as an asset of the wrong type for _Link.
struct Label : DataAsset {
  VELMORA_OBJECT(Label, DataAsset)
};

struct Item {
  VELMORA_RECORD(Item)
  std::string _Name = "Rock";
  int _Count = 1;
  // Lets tests compare items and whole lists of them. Everything has no such operator, so its
  // fields are compared one by one.
  bool operator==(const Item&) const = default;
  static void Describe(TypeBuilder<Item>& t) {
    t.Field("_Name", &Item::_Name).Field("_Count", &Item::_Count);
  }
};

struct Everything {
  VELMORA_RECORD(Everything)
  bool _Flag = false;
  int _Count = 7;
  float _Ratio = 0.5f;
  double _Precise = 0.25;
  std::string _Text = "default";
  Mood _Mood = Mood::Calm;
  Vector2 _Spot{1, 2};
  Vector3 _Place{0, 0, 0};
  Vector4 _Wide{0, 0, 0, 0};
  // The constructor takes w first, so this is the identity turn, though the JSON writes x, y, z
  // and then w.
  Quaternion _Turn{1, 0, 0, 0};
  Color _Tint = Color::White();
  Item _Main;
  // Starts with one element, which shows whether a list in the file replaces the default or is
  // added to it.
  std::vector<Item> _Items{Item{}};
  std::vector<float> _Floats;
  std::vector<std::vector<int>> _Grid;
  std::shared_ptr<Score> _Link;
  Handle<Entity> _Target;
  int _tang = 0;  // run-time: never written
  static void Describe(TypeBuilder<Everything>& t) {
    t.Field("_Flag", &Everything::_Flag)
        .Field("_Count", &Everything::_Count)
        .Field("_Ratio", &Everything::_Ratio)
        .Field("_Precise", &Everything::_Precise)
        .Field("_Text", &Everything::_Text)
        .Field("_Mood", &Everything::_Mood)
        .Field("_Spot", &Everything::_Spot)
        .Field("_Place", &Everything::_Place)
        .Field("_Wide", &Everything::_Wide)
        .Field("_Turn", &Everything::_Turn)
        .Field("_Tint", &Everything::_Tint)
        .Field("_Main", &Everything::_Main)
        .Field("_Items", &Everything::_Items)
        .Field("_Floats", &Everything::_Floats)
        .Field("_Grid", &Everything::_Grid)
        .Field("_Link", &Everything::_Link)
        .Field("_Target", &Everything::_Target)
        .RunTime("_tang", &Everything::_tang);
  }
};

struct Small {
  VELMORA_RECORD(Small)
  int _Count = 7;
  std::string _Text = "default";
  static void Describe(TypeBuilder<Small>& t) {
    t.Field("_Count", &Small::_Count).Field("_Text", &Small::_Text);
  }
};

class RecordJson : public ::testing::Test {
 protected:
  RecordJson() {
    // Links are resolved by these paths. The label is known to the library too, so a link to it
    // fails on its type and not on its path.
    AssetLibrary::Register("values/score.json", score);
    AssetLibrary::Register("values/label.json", std::make_shared<Label>());
  }

  Testing::TestWorld world;  // the asset library belongs to it
  // Member initialisers run before the constructor body, so the asset exists when it is registered
  // there.
  std::shared_ptr<Score> score = std::make_shared<Score>();
};

TEST_F(RecordJson, WritesDeclaredKeysInOrderWithoutIndentation) {
  Everything record;
  // Set to a value that would stand out in the text if a run-time field were written.
  record._tang = 99;
  record._Link = score;
  // Enums go out as numbers, whole floats without a decimal point, and an empty handle as null.
  EXPECT_EQ(ToJson(record),
            R"({"_Flag":false,"_Count":7,"_Ratio":0.5,"_Precise":0.25,"_Text":"default",)"
            R"("_Mood":0,"_Spot":{"x":1,"y":2},"_Place":{"x":0,"y":0,"z":0},)"
            R"("_Wide":{"x":0,"y":0,"z":0,"w":0},"_Turn":{"x":0,"y":0,"z":0,"w":1},)"
            R"("_Tint":{"r":1,"g":1,"b":1,"a":1},"_Main":{"_Name":"Rock","_Count":1},)"
            R"("_Items":[{"_Name":"Rock","_Count":1}],"_Floats":[],"_Grid":[],)"
            R"("_Link":"values/score.json","_Target":null})");
}

// The writers that keep their room give the same text as a fresh one, whatever they wrote before
// (a longer text, a deeper one) and however often.
TEST_F(RecordJson, WritingIntoKeptRoomGivesTheSameTextEveryTime) {
  Everything big;
  big._Items.assign(20, Item{"Long sword of the north", 3});
  big._Grid = {{1, 2}, {3}};
  const Item small{"x", 2};
  RecordJsonWriter writer;
  std::string out = "left over from before, longer than what comes next";
  // The second round writes big straight after small, so the kept room is tried both from long to
  // short and from short to long.
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(writer.Write(big), ToJson(big));
    EXPECT_EQ(writer.Write(small), ToJson(small));
    // This form replaces what the string held; it does not append.
    ToJson(big, out);
    EXPECT_EQ(out, ToJson(big));
    ToJson(small, out);
    EXPECT_EQ(out, R"({"_Name":"x","_Count":2})");
  }
}

TEST_F(RecordJson, FloatsTakeTheShortestFormThatReadsBack) {
  // The text need only be long enough to pick out one float. The smallest subnormal is about
  // 1.4e-45, yet "1e-45" already reads back to it, while a third needs eight digits.
  const std::pair<float, const char*> cases[] = {
      {0.1f, "0.1"},     {1.f / 3.f, "0.33333334"},
      {1e30f, "1e+30"},  {1.f, "1"},
      {-0.f, "-0"},      {100.f, "100"},
      {1e-45f, "1e-45"}, {std::numeric_limits<float>::max(), "3.4028235e+38"},
  };
  for (auto [value, text] : cases) {
    Everything record;
    record._Ratio = value;
    const std::string json = ToJson(record);
    // The closing comma ends the number, so an expected "1" cannot match the start of "100".
    EXPECT_THAT(json, HasSubstr(std::string("\"_Ratio\":") + text + ",")) << text;
    // Bits are compared because == holds -0 and 0 to be equal.
    EXPECT_EQ(std::bit_cast<uint32_t>(FromJson<Everything>(json)._Ratio),
              std::bit_cast<uint32_t>(value))
        << text;
  }
}

TEST_F(RecordJson, EveryFloatBitPatternRoundTrips) {
  // A stride through the whole 32-bit space: normals, subnormals, both signs.
  Everything record;
  record._Floats.reserve(4100);
  // The step is 3 short of 2^20, so the low bits change from one value to the next; a step of
  // exactly 2^20 would leave them zero. It gives 4097 patterns, within the room reserved. The
  // counter has 64 bits because it must pass 2^32 for the loop to end.
  for (uint64_t bits = 0; bits < (1ull << 32); bits += 1048573) {
    const float f = std::bit_cast<float>(static_cast<uint32_t>(bits));
    // Infinities and NaNs are left out: they are written as null and cannot come back.
    if (std::isfinite(f)) record._Floats.push_back(f);
  }
  const auto back = FromJson<Everything>(ToJson(record));
  ASSERT_EQ(back._Floats.size(), record._Floats.size());
  for (size_t i = 0; i < back._Floats.size(); ++i) {
    ASSERT_EQ(std::bit_cast<uint32_t>(back._Floats[i]), std::bit_cast<uint32_t>(record._Floats[i]))
        << record._Floats[i];
  }
}

TEST_F(RecordJson, EveryKindRoundTrips) {
  Everything record;
  record._Flag = true;
  // The smallest int, written as a subtraction because 2147483648 by itself does not fit an int.
  record._Count = -2147483647 - 1;
  record._Ratio = 0.1f;
  // The double nearest 0.1 is not the float nearest 0.1, so a writer that passed doubles through
  // float would be caught.
  record._Precise = 0.1;
  // The space after \x01 matters: a hex escape takes in every hex digit that follows it.
  record._Text = "quote \" backslash \\ newline \n tab \t \x01 ünïcødé";
  record._Mood = Mood::Angry;
  record._Spot = {-1.5f, 2.25f};
  record._Place = {1e-7f, 3.4e38f, -0.f};
  record._Wide = {1, 2, 3, 4};
  record._Turn = Quaternion(0.5f, 0.5f, -0.5f, 0.5f);
  record._Tint = {0.2f, 0.4f, 0.6f, 0.8f};
  record._Main = {"Sword", 3};
  // The last item's empty name and zero count differ from the defaults "Rock" and 1, so values
  // that are present but empty must not be taken for missing ones.
  record._Items = {{"A", 1}, {"B", 2}, {"", 0}};
  record._Floats = {0.33333334f, -1e-45f};
  // The empty row in the middle has to survive, or the row after it would move up.
  record._Grid = {{1, 2}, {}, {3}};
  record._Link = score;
  record._tang = 5;

  const Everything back = FromJson<Everything>(ToJson(record));
  EXPECT_EQ(back._Flag, record._Flag);
  EXPECT_EQ(back._Count, record._Count);
  EXPECT_EQ(back._Ratio, record._Ratio);
  EXPECT_EQ(back._Precise, record._Precise);
  EXPECT_EQ(back._Text, record._Text);
  EXPECT_EQ(back._Mood, record._Mood);
  EXPECT_EQ(back._Spot, record._Spot);
  EXPECT_EQ(back._Place, record._Place);
  // The comparison above accepts 0 for -0, so the sign is checked separately.
  EXPECT_TRUE(std::signbit(back._Place.z));
  EXPECT_EQ(back._Wide, record._Wide);
  EXPECT_EQ(back._Turn, record._Turn);
  EXPECT_EQ(back._Tint, record._Tint);
  EXPECT_EQ(back._Main, record._Main);
  EXPECT_EQ(back._Items, record._Items);
  EXPECT_EQ(back._Floats, record._Floats);
  EXPECT_EQ(back._Grid, record._Grid);
  EXPECT_EQ(back._Link, score);  // the same instance, by identity
  EXPECT_EQ(back._tang, 0);
  // Writing the copy again also covers the declared field not compared above, _Target.
  EXPECT_EQ(ToJson(back), ToJson(record));
}

TEST_F(RecordJson, NonFiniteNumbersAreWrittenAsNullAndKeepTheDefault) {
  Everything record;
  record._Ratio = std::numeric_limits<float>::infinity();
  record._Precise = std::nan("");
  const std::string json = ToJson(record);
  EXPECT_THAT(json, HasSubstr(R"("_Ratio":null,"_Precise":null)"));
  // A null for a number acts like a missing key, so 0.5 and 0.25 are the record's own defaults.
  const Everything back = FromJson<Everything>(json);
  EXPECT_EQ(back._Ratio, 0.5f);
  EXPECT_EQ(back._Precise, 0.25);
}

TEST_F(RecordJson, NewerFileWithExtraKeysLoadsAndMissingKeysKeepDefaults) {
  // Written by a newer record: unknown keys of every shape, a run-time key, vector extras.
  const auto back = FromJson<Everything>(
      R"({"_Future":{"deep":[1,[2,[3]],{"x":null}]},"_Count":3,"_tang":8,)"
      R"("_Spot":{"x":5,"y":6,"z":7},"_Items":[{"_Name":"New","_Extra":true}],"_Later":"x"})");
  EXPECT_EQ(back._Count, 3);
  // In the object form an extra z is ignored like any unknown key; in the array form a third
  // number for a Vector2 is a fault.
  EXPECT_EQ(back._Spot, Vector2(5, 6));
  // The file says 8, but a run-time key is passed over on reading as well.
  EXPECT_EQ(back._tang, 0);
  ASSERT_EQ(back._Items.size(), 1u);
  EXPECT_EQ(back._Items[0], (Item{"New", 1}));  // the element's missing key keeps its default
  // Keys this file lacks keep the new record's values.
  EXPECT_EQ(back._Text, "default");
  EXPECT_EQ(back._Ratio, 0.5f);
  EXPECT_EQ(back._Tint, Color::White());
}

TEST_F(RecordJson, PresentListReplacesTheDefaultList) {
  // A list that is present but empty removes the default item, while a file without the key keeps
  // it.
  EXPECT_TRUE(FromJson<Everything>(R"({"_Items":[]})")._Items.empty());
  EXPECT_EQ(FromJson<Everything>("{}")._Items.size(), 1u);
}

TEST_F(RecordJson, AssetLinksResolveOnlyToKnownAssetsOfTheRightType) {
  EXPECT_EQ(FromJson<Everything>(R"({"_Link":"values/score.json"})")._Link, score);
  EXPECT_EQ(FromJson<Everything>(R"({"_Link":null})")._Link, nullptr);
  EXPECT_THROW(FromJson<Everything>(R"({"_Link":"values/other.json"})"), Fault);
  // Caught by hand because the whole message is checked: the file name given to FromJson, the
  // field, the path and both type names.
  try {
    FromJson<Everything>(R"({"_Link":"values/label.json"})", "save.json");
    FAIL();
  } catch (const Fault& f) {
    EXPECT_STREQ(f.what(), "save.json: _Link: \"values/label.json\" is a Label, not a Score");
  }
}

TEST_F(RecordJson, RegisteredAssetIsWrittenByItsPath) {
  auto made = std::make_shared<Score>();
  Everything record;
  record._Link = made;
  // Writing an unregistered asset is no fault: the link becomes null, so it would be gone after a
  // save and a load.
  EXPECT_THAT(ToJson(record), HasSubstr(R"("_Link":null)"));  // not known by any path yet
  AssetLibrary::Register("values/made.json", made);
  // The same record now gives the path, so the library is asked at each write.
  EXPECT_THAT(ToJson(record), HasSubstr(R"("_Link":"values/made.json")"));
}

// Returns the fault's message, or "no fault" when the text loads, which then fails the match and
// shows in the output. Other kinds of exception pass through and fail the test.
std::string FaultOf(std::string_view text) {
  try {
    FromJson<Everything>(text, "GameData.json");
  } catch (const Fault& f) {
    return f.what();
  }
  return "no fault";
}

TEST_F(RecordJson, BadTextsGiveOneFaultNamingTheFileAndPlace) {
  // Syntax errors give a line and column, faults in a field give its path with list indexes from
  // 0. The cut-off text has 16 characters, so its error is at column 17. The NUL text is given its
  // length, 15, since a plain literal would end at the NUL; the object before it takes 12
  // characters, which puts the NUL at column 13. The runs of 100000 brackets must end by a type
  // check or the depth limit, not by exhausting the stack.
  const std::pair<std::string, std::string> cases[] = {
      {"", "GameData.json: line 1, column 1: The document is empty."},
      {R"({"_Count":1,"_Te)", "GameData.json: line 1, column 17:"},
      {R"({"_Count":1,)", "GameData.json: "},
      {"not json", "GameData.json: line 1, column 2: Invalid value."},
      {"[1,2]", "GameData.json: expected an object, found an array"},
      {R"({"_Count":"3"})", "GameData.json: _Count: expected int, found a string"},
      {R"({"_Count":2.5})", "GameData.json: _Count: expected an integer"},
      {R"({"_Count":3000000000})", "GameData.json: _Count: 3000000000 is out of range for an int"},
      {R"({"_Ratio":1e39})", "GameData.json: _Ratio: number 1e39 out of range for a float"},
      {R"({"_Main":{"_Count":true}})", "GameData.json: _Main._Count: expected int, found true"},
      {R"({"_Items":[{},{"_Name":1}]})", "GameData.json: _Items[1]._Name: expected string"},
      {R"({"_Grid":[[1],[2,"x"]]})", "GameData.json: _Grid[1][1]: expected int"},
      {R"({"_Spot":[1,2,3]})", "GameData.json: _Spot: more than 2 components for a Vector2"},
      {R"({"_Spot":{"x":"1"}})", "GameData.json: _Spot.x: expected float, found a string"},
      {R"({"_Target":"Hero"})", "GameData.json: _Target: entity and component references"},
      {R"({"_Count":1} {})", "GameData.json: line 1, column 14: The document root must not"},
      {std::string("{\"_Count\":1}\0{}", 15), "GameData.json: line 1, column 13: a NUL byte"},
      {std::string(100000, '['), "GameData.json: expected an object, found an array"},
      {"{\"_Future\":" + std::string(100000, '['), "GameData.json: _Future: nested deeper"},
      {"{\"_Items\":" + std::string(100000, '['), "GameData.json: _Items[0]: expected record"},
  };
  for (const auto& [text, expected] : cases) {
    // Only the first 40 characters are shown on failure, since some texts are over 100000 long.
    EXPECT_THAT(FaultOf(text), HasSubstr(expected)) << text.substr(0, 40);
  }
}

}  // namespace
}  // namespace Velmora
