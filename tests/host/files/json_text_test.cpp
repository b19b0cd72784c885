#include "velmora/host/files/json_text.h"

#include <gtest/gtest.h>

#include "velmora/host/core/fault.h"

namespace Velmora {
namespace {

JsonPointer At(std::initializer_list<JsonStep> steps) { return JsonPointer(steps); }

TEST(JsonTextTest, KnowsWhereEveryValueIsAndReadsStringsUnescaped) {
  const JsonText file(R"(// a comment {"x": 1}
{"a": [1, "t\"\u00e9\ud83d\ude00"], /* b: */ "b": {"c": null}})",
                      "f.json");
  const JsonNode& root = file.Root();
  ASSERT_TRUE(root.IsObject());
  ASSERT_EQ(root.items.size(), 2u);
  const JsonNode* a = root.Member("a");
  ASSERT_TRUE(a && a->IsArray());
  EXPECT_EQ(file.Of(*a->Item(0)), "1");
  EXPECT_EQ(a->Item(1)->text, "t\"\xc3\xa9\xf0\x9f\x98\x80");
  EXPECT_EQ(file.Of(*root.Member("b")), R"({"c": null})");
  EXPECT_EQ(FindNode(root, At({JsonStep::Key("b"), JsonStep::Key("c")}))->kind,
            JsonNode::Kind::Null);
  EXPECT_EQ(FindNode(root, At({JsonStep::Key("a"), JsonStep::Index(2)})), nullptr);
}

TEST(JsonTextTest, RefusesTextThatIsNotJsonWithItsPlace) {
  for (const char* bad : {"{\"a\": }", "[1 2]", "{\"a\": 1} x", "/* open", "\"never"}) {
    try {
      JsonText file(bad, "f.json");
      ADD_FAILURE() << bad;
    } catch (const Fault& fault) {
      EXPECT_EQ(std::string(fault.what()).rfind("f.json: line 1, column ", 0), 0u) << fault.what();
    }
  }
}

TEST(JsonTextTest, OneLineJsonSpacesItemsLikeDesignersDo) {
  EXPECT_EQ(OneLineJson(R"({"x":1,"y":[2,3],"z":{"w":"a,b"}})"),
            R"({"x": 1, "y": [2, 3], "z": {"w": "a,b"}})");
  EXPECT_EQ(OneLineJson("[\n  1, // one\n  2\n]"), "[1, 2]");
  EXPECT_EQ(JsonQuote("a\"b\\\n\x01"), R"("a\"b\\\n\u0001")");
}

// Insertions and removals keep the layout of the list they change.
struct LayoutCase {
  const char* name;
  const char* before;
  size_t index;  // where the item goes, or which item goes
  const char* item;
  const char* after;
};

class JsonTextLayoutTest : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(JsonTextLayoutTest, InsertsAndRemovesAsTheNeighboursAreWritten) {
  const LayoutCase& c = GetParam();
  JsonText file(c.before, "f.json");
  const JsonNode& list = *file.Root().Member("l");
  if (c.item) {
    file.Apply(InsertItem(file, list, c.index, c.item));
  } else {
    file.Apply(RemoveItem(file, list, c.index));
  }
  EXPECT_EQ(file.Text(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, JsonTextLayoutTest,
    ::testing::Values(
        LayoutCase{"AppendOnOneLine", R"({"l": [1, 2]})", 2, "3", R"({"l": [1, 2, 3]})"},
        LayoutCase{"InsertFirstOnOneLine", R"({"l": [1, 2]})", 0, "0", R"({"l": [0, 1, 2]})"},
        LayoutCase{"IntoAnEmptyList", R"({"l": [ ]})", 0, "1", R"({"l": [1]})"},
        LayoutCase{"AppendALine", "{\"l\": [\n    1,\n    2\n  ]}", 2, "3",
                   "{\"l\": [\n    1,\n    2,\n    3\n  ]}"},
        LayoutCase{"AppendAfterTheLastLinesComment", "{\"l\": [\n  1 // one\n]}", 1, "2",
                   "{\"l\": [\n  1, // one\n  2\n]}"},
        LayoutCase{"InsertALineBefore", "{\"l\": [\n  // first\n  1\n]}", 0, "0",
                   "{\"l\": [\n  // first\n  0,\n  1\n]}"},
        LayoutCase{"RemoveTheMiddleOnOneLine", R"({"l": [1, 2, 3]})", 1, nullptr,
                   R"({"l": [1, 3]})"},
        LayoutCase{"RemoveTheLastOnOneLine", R"({"l": [1, 2, 3]})", 2, nullptr, R"({"l": [1, 2]})"},
        LayoutCase{"RemoveTheOnlyItem", "{\"l\": [\n  1\n]}", 0, nullptr, R"({"l": []})"},
        LayoutCase{"RemoveALineKeepingTheNextComment",
                   "{\"l\": [\n  1, // one\n  // two:\n  2,\n  3\n]}", 0, nullptr,
                   "{\"l\": [\n  // two:\n  2,\n  3\n]}"},
        LayoutCase{"RemoveTheLastLineKeepingTheComment",
                   "{\"l\": [\n  1, // one\n  {\n    \"a\": 2\n  }\n]}", 1, nullptr,
                   "{\"l\": [\n  1 // one\n]}"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(JsonTextTest, SetNodeReplacesInPlaceOrAddsTheMissingKeys) {
  JsonText file("{\n  \"a\": {\"b\": 1}, // keep\n  \"c\": [5]\n}", "f.json");
  SetNode(file, At({JsonStep::Key("a"), JsonStep::Key("b")}), "2");
  EXPECT_EQ(file.Text(), "{\n  \"a\": {\"b\": 2}, // keep\n  \"c\": [5]\n}");
  SetNode(file, At({JsonStep::Key("a"), JsonStep::Key("d"), JsonStep::Key("e")}), "true");
  EXPECT_EQ(file.Text(), "{\n  \"a\": {\"b\": 2, \"d\": {\"e\": true}}, // keep\n  \"c\": [5]\n}");
  SetNode(file, At({JsonStep::Key("c"), JsonStep::Index(0)}), "6");
  EXPECT_NE(file.Text().find("[6]"), std::string::npos);

  const std::string before = file.Text();
  EXPECT_THROW(SetNode(file, At({JsonStep::Key("c"), JsonStep::Index(3)}), "1"), Fault);
  EXPECT_THROW(SetNode(file, At({JsonStep::Key("c"), JsonStep::Key("x")}), "1"), Fault);
  EXPECT_THROW(SetNode(file, At({JsonStep::Key("a"), JsonStep::Key("b")}), "1 2"), Fault);
  EXPECT_EQ(file.Text(), before);

  EXPECT_TRUE(RemoveNode(file, At({JsonStep::Key("a")})));
  EXPECT_EQ(file.Text(), "{\n  \"c\": [6]\n}");
  EXPECT_FALSE(RemoveNode(file, At({JsonStep::Key("a")})));
}

}  // namespace
}  // namespace Velmora
