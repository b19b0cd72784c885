// Every change of the scene editor, made through edit scripts as a tool makes them: the file it
// saves (exactly, so a change that touched anything else shows), and undo and redo of it.
#include "velmora/host/editor/edit_script.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/files/file_test_types.h"
#include "host/storage/temp_folder.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/core/fault.h"
#include "velmora/host/editor/scene_editor.h"
#include "velmora/host/files/game_folder.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;
using Testing::TempFolder;

class EditTestRunner : public Component {
  VELMORA_OBJECT(EditTestRunner, Component)
 public:
  FloatReference _Speed;
  static void Describe(TypeBuilder<EditTestRunner>& t) {
    t.Field("_Speed", &EditTestRunner::_Speed);
  }
};
[[maybe_unused]] const bool kEditTestTypes = TypeRegistry::Register<EditTestRunner>();

// Comments, both forms of vectors, one-line and one-key-a-line entities, a template copy.
constexpr const char* kEditScene = R"(// The test scene.
{
  "entities": [
    // The hero, with a gun.
    {"id": "hero", "name": "Hero", "position": [1, 0, 2], "components": [
      {"type": "FileTestHealth", "fields": {"_MaxHealth": 250, "_Drops": [{"_Name": "coin"}]}}
    ], "children": [{"name": "Gun"}]},
    {
      "name": "Crate",
      "position": {"x": 0, "y": 0, "z": 5}
    },
    {"template": "templates/orb.json", "name": "Orb"},
    {"name": "Runner", "components": [{"type": "EditTestRunner", "fields": {"_Speed": 5}}]}
  ]
}
)";

class EditScriptTest : public ::testing::Test {
 protected:
  EditScriptTest() {
    game.Write("game.json", R"({"firstScene": "Main", "scenes": {"Main": "scenes/main.json"}})");
    game.Write("scenes/main.json", kEditScene);
    game.Write(
        "templates/orb.json",
        R"({"entity": {"name": "Orb", "components": [{"type": "FileTestHealth", "fields": {"_Lives": 1}}], "children": [{"name": "Glow"}]}})");
    const GameFolder folder = GameFolder::Open(game.Path());
    files = folder.Register(world);
    editor = std::make_unique<SceneEditor>(world, files, "Main", "scenes/main.json");
    editor->Open();
  }

  std::string Saved() const { return TempFolder::Read(game / "scenes/main.json"); }
  EditScriptOutcome Run(const std::string& script) {
    return RunEditScript(*editor, script, "test.edit");
  }

  TempFolder data;  // the storage folder
  TempFolder game{false};
  World world;
  std::shared_ptr<SceneFiles> files;
  std::unique_ptr<SceneEditor> editor;
};

// The scene text with stretches replaced, in turn: what a change should have done and nothing
// more. Each stretch must be there once.
std::string Edited(std::initializer_list<std::pair<std::string, std::string>> replacements) {
  std::string text = kEditScene;
  for (const auto& [from, to] : replacements) {
    const size_t at = text.find(from);
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
      ADD_FAILURE() << "not once in the scene: " << from;
      continue;
    }
    text.replace(at, from.size(), to);
  }
  return text;
}

struct EditCase {
  const char* name;
  const char* script;
  std::string expected;
};

class EditScriptChangeTest : public EditScriptTest,
                             public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditScriptChangeTest, SavesOnlyItsChangeAndUndoesAndRedoesIt) {
  const EditCase& c = GetParam();
  const EditScriptOutcome outcome = Run(std::string(c.script) + "\nsave");
  EXPECT_EQ(outcome.saves, 1);
  EXPECT_EQ(Saved(), c.expected);
  // The world is built from what was saved: the file loads, as the game would load it.
  ASSERT_NE(editor->LiveEntity({0}), nullptr);

  Run("undo " + std::to_string(outcome.changes));
  EXPECT_EQ(editor->Document().Text(), kEditScene);
  EXPECT_FALSE(editor->CanUndo());
  Run("redo " + std::to_string(outcome.changes));
  EXPECT_EQ(editor->Document().Text(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, EditScriptChangeTest,
    ::testing::Values(
        EditCase{"MoveKeepsTheArrayForm", "move Hero by 1 0 -0.5",
                 Edited({{R"("position": [1, 0, 2])", R"("position": [2, 0, 1.5])"}})},
        EditCase{"MoveKeepsTheObjectForm", "move Crate by 0 0.25 0",
                 Edited({{R"({"x": 0, "y": 0, "z": 5})", R"({"x": 0, "y": 0.25, "z": 5})"}})},
        EditCase{"MoveAChildByAWorldOffset", "move Hero/Gun by 0 1 0",
                 Edited({{R"({"name": "Gun"})", R"({"name": "Gun", "position": [0, 1, 0]})"}})},
        // The gun goes with its hero, not twice.
        EditCase{"MoveSeveral", "move Hero Hero/Gun Crate by 1 0 0",
                 Edited({{R"("position": [1, 0, 2])", R"("position": [2, 0, 2])"},
                         {R"({"x": 0, "y": 0, "z": 5})", R"({"x": 1, "y": 0, "z": 5})"}})},
        EditCase{"TurnAddsRotationWhereTheFormatListsIt", "turn Crate by 0 90 0",
                 Edited({{"\"z\": 5}\n", "\"z\": 5},\n      \"rotation\": [0, 90, 0]\n"}})},
        EditCase{"ScaleATemplateCopy", "scale Orb by 2 2 2",
                 Edited({{R"("name": "Orb"})", R"("name": "Orb", "scale": [2, 2, 2]})"}})},
        EditCase{"SetAnEntityValue", "set Crate name \"Box\"",
                 Edited({{R"("name": "Crate")", R"("name": "Box")"}})},
        EditCase{"SetAFieldTheFileLacks", "set Hero FileTestHealth._Lives 5",
                 Edited({{R"([{"_Name": "coin"}]}})", R"([{"_Name": "coin"}], "_Lives": 5}})"}})},
        EditCase{"SetAnItemOfAList", "set Hero FileTestHealth._Drops[0]._Count 4",
                 Edited({{R"({"_Name": "coin"})", R"({"_Name": "coin", "_Count": 4})"}})},
        EditCase{
            "SetAFieldOfATemplateCopyAddsItsOverride", "set Orb FileTestHealth._MaxHealth 9",
            Edited(
                {{R"("name": "Orb"})",
                  R"("name": "Orb", "components": [{"type": "FileTestHealth", "fields": {"_MaxHealth": 9}}]})"}})},
        EditCase{"ShortFormStaysShort", "set Runner EditTestRunner._Speed.FloatValue 7",
                 Edited({{R"("_Speed": 5)", R"("_Speed": 7)"}})},
        EditCase{"ShortFormOpensForAnotherPart", "set Runner EditTestRunner._Speed.Mode 1",
                 Edited({{R"("_Speed": 5)", R"("_Speed": {"Mode": 1, "FloatValue": 5})"}})},
        EditCase{
            "PickGivesTheTargetAnId", "pick Hero FileTestHealth._Target Crate",
            Edited({{R"([{"_Name": "coin"}]}})", R"([{"_Name": "coin"}], "_Target": "#crate"}})"},
                    {R"("name": "Crate",)", "\"id\": \"crate\",\n      \"name\": \"Crate\","}})},
        EditCase{"AddAnItemToAList", "add item Hero FileTestHealth._Drops 1 {\"_Name\":\"gem\"}",
                 Edited({{R"({"_Name": "coin"}])", R"({"_Name": "coin"}, {"_Name": "gem"}])"}})},
        EditCase{"RemoveAnItemOfAList", "remove item Hero FileTestHealth._Drops 0",
                 Edited({{R"([{"_Name": "coin"}])", "[]"}})},
        EditCase{"AddAnEntityUnderAnother", "add entity \"Lamp\" under Hero at 0 2 0",
                 Edited({{R"([{"name": "Gun"}])",
                          R"([{"name": "Gun"}, {"name": "Lamp", "position": [0, 2, 0]}])"}})},
        EditCase{"AddATemplateCopy", "add template templates/orb.json at 3 0 0",
                 Edited({{"{\"_Speed\": 5}}]}\n",
                          "{\"_Speed\": 5}}]},\n    {\"template\": \"templates/orb.json\", "
                          "\"position\": [3, 0, 0]}\n"}})},
        EditCase{
            "AddAComponent", "add component Crate FileTestMarker",
            Edited({{"\"z\": 5}\n",
                     "\"z\": 5},\n      \"components\": [{\"type\": \"FileTestMarker\"}]\n"}})},
        EditCase{"RemoveAComponent", "remove component Hero FileTestHealth",
                 Edited({{"\"components\": [\n      {\"type\": \"FileTestHealth\", \"fields\": "
                          "{\"_MaxHealth\": 250, \"_Drops\": [{\"_Name\": \"coin\"}]}}\n    ], ",
                          ""}})},
        EditCase{
            "DuplicateRenamesItsId", "duplicate Hero",
            Edited(
                {{"[{\"name\": \"Gun\"}]},\n",
                  "[{\"name\": \"Gun\"}]},\n    {\"id\": \"hero2\", \"name\": \"Hero\", "
                  "\"position\": [1, 0, 2], \"components\": [\n      {\"type\": "
                  "\"FileTestHealth\", \"fields\": {\"_MaxHealth\": 250, \"_Drops\": "
                  "[{\"_Name\": \"coin\"}]}}\n    ], \"children\": [{\"name\": \"Gun\"}]},\n"}})},
        EditCase{
            "DeleteTakesItsLines", "delete Crate",
            Edited({{"    {\n      \"name\": \"Crate\",\n      \"position\": {\"x\": 0, \"y\": 0, "
                     "\"z\": 5}\n    },\n",
                     ""}})},
        EditCase{
            "ReparentKeepsTheWorldPlace", "parent Crate Hero",
            Edited(
                {{"    {\n      \"name\": \"Crate\",\n      \"position\": {\"x\": 0, \"y\": 0, "
                  "\"z\": 5}\n    },\n",
                  ""},
                 {R"([{"name": "Gun"}])",
                  R"([{"name": "Gun"}, {"name": "Crate", "position": {"x": -1, "y": 0, "z": 3}}])"}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditScriptTest, ARefusedLineNamesItselfAndChangesNothing) {
  struct Refusal {
    std::string line, message;
  };
  const Refusal refusals[] = {
      {"delete Nobody", "\"Nobody\": no entity of that name"},
      // The loader's own message: the file would not load.
      {"set Hero FileTestHealth._MaxHealth \"lots\"", "_MaxHealth: expected float"},
      {"set Hero FileTestHealth._current 1", "a run-time field"},
      {"set Hero FileTestHealth._Drops[3]._Count 1", "no item 3"},
      {"set Hero colour [1, 0, 0]", "\"colour\": not an entity value"},
      {"parent Hero Hero/Gun", "cannot go under itself"},
      {"remove component Orb FileTestHealth", "comes from templates/orb.json"},
      {"set Orb/Glow name \"Light\"", "part of the template copy \"Orb\""},
      {"add template templates/none.json", "templates/none.json"},
      {"add component Hero Nothing", "\"Nothing\": not a component type"},
      {"move Hero by 1 x 0", "\"x\" is not a number"},
      {"undo", "nothing to undo"},
      {"frobnicate", "\"frobnicate\": not a command"},
  };
  for (const Refusal& r : refusals) {
    try {
      Run("select Hero\n" + r.line);
      ADD_FAILURE() << r.line;
    } catch (const Fault& fault) {
      EXPECT_THAT(fault.what(), HasSubstr(r.message)) << r.line;
      EXPECT_EQ(std::string(fault.what()).rfind("test.edit:2: ", 0), 0u) << fault.what();
    }
    EXPECT_EQ(editor->Document().Text(), kEditScene) << r.line;
    EXPECT_FALSE(editor->CanUndo()) << r.line;
  }
  // Taking out an entity something refers to would break the file.
  Run("pick Hero FileTestHealth._Target Crate");
  const std::string picked = editor->Document().Text();
  EXPECT_THROW(Run("delete Crate"), Fault);
  EXPECT_EQ(editor->Document().Text(), picked);
  EXPECT_EQ(Saved(), kEditScene);  // nothing saved without a save
}

TEST_F(EditScriptTest, HistoryHoldsTwoHundredAndFiftyStepsWithTheirSelections) {
  std::string script;
  for (int i = 1; i <= 250; ++i)
    script += "set Hero FileTestHealth._Lives " + std::to_string(i) + "\n";
  EXPECT_EQ(Run(script).changes, 250);
  EXPECT_EQ(editor->UndoSteps(), 250u);
  Run("undo 250");
  EXPECT_EQ(editor->Document().Text(), kEditScene);
  Run("redo 125");
  EXPECT_THAT(editor->Document().Text(), HasSubstr("\"_Lives\": 125"));
  // The world follows the text back and forth.
  EXPECT_EQ(editor->LiveEntity({0})->GetComponent<FileTest::FileTestHealth>()->_Lives, 125);

  Run("select Crate\nduplicate Hero");
  EXPECT_EQ(editor->Selection(), std::vector<EntityPath>({{1}}));
  Run("undo");
  EXPECT_EQ(editor->Selection(), std::vector<EntityPath>({{1}}));  // Crate again
  EXPECT_EQ(editor->LiveEntity({1})->Name(), "Crate");
  Run("redo");
  EXPECT_EQ(editor->LiveEntity({1})->Name(), "Hero");
  // A new change after undo ends the redo.
  Run("undo\nmove Crate by 1 0 0");
  EXPECT_FALSE(editor->CanRedo());
  EXPECT_THROW(Run("redo"), Fault);
}

TEST_F(EditScriptTest, WordsAndNamesAsScriptsGiveThem) {
  Run("# a comment line\n\nset \"#hero\" name \"Hero \\\"the first\\\"\"\nselect @1 @0/0");
  EXPECT_THAT(editor->Document().Text(), HasSubstr(R"("name": "Hero \"the first\"")"));
  EXPECT_EQ(editor->Selection(), std::vector<EntityPath>({{1}, {0, 0}}));
  Run("move . by 0 0 1");
  EXPECT_THAT(editor->Document().Text(), HasSubstr(R"({"x": 0, "y": 0, "z": 6})"));
}

}  // namespace
}  // namespace Velmora
