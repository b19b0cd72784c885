// The inspector, driven by keys through the Input service as the player's window drives it: its
// edits reach the components' fields, and text that does not fit a field changes nothing.
#include "velmora/host/debug/inspector.h"

#include <gtest/gtest.h>

#include "host/files/file_test_types.h"
#include "velmora/core/values/float_reference.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/debug/debug_tools.h"
#include "velmora/host/debug/overlay_painter.h"
#include "velmora/host/input/input.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using FileTest::FileTestDrop;
using FileTest::FileTestHealth;
using FileTest::Kind;

// A component with a record, a list of records and a shared-value reference.
class InspectedLoot : public Component {
  VELMORA_OBJECT(InspectedLoot, Component)
 public:
  FileTestDrop _Drop;
  std::vector<FileTestDrop> _Drops{2};
  FloatReference _Speed{5};
  static void Describe(TypeBuilder<InspectedLoot>& t) {
    t.Field("_Drop", &InspectedLoot::_Drop)
        .Field("_Drops", &InspectedLoot::_Drops)
        .Field("_Speed", &InspectedLoot::_Speed);
  }
};
VELMORA_REGISTER(InspectedLoot);

// What the game's own hooks see of the keys.
class KeyWatcher : public Component {
  VELMORA_OBJECT(KeyWatcher, Component)
 public:
  int escapes = 0, letters = 0;
  static void Describe(TypeBuilder<KeyWatcher>&) {}

 protected:
  void OnFrame() override {
    const Input& input = GetWorld().GetService<Input>();
    escapes += input.GetKeyDown(KeyCode::Escape);
    letters += input.GetKeyDown(KeyCode::X);
  }
};
VELMORA_REGISTER(KeyWatcher);

class InspectorTest : public ::testing::Test {
 protected:
  InspectorTest() {
    capsule = &world.Make("First").AddComponent<CapsuleCollider2D>();
    Entity& hero = world.Make("Hero");
    health = &hero.AddComponent<FileTestHealth>();
    camera = &world.Make("Camera", &hero).AddComponent<Camera>();
    tools = &world->GetService<DebugTools>();
    tools->Enable(false);
    Press({DebugTools::kInspectorKey});
  }

  // Each key down and up again within one frame's input, then one frame.
  void Press(std::initializer_list<KeyCode> keys, bool shift = false) {
    Input& input = world->GetService<Input>();
    for (KeyCode key : keys) {
      if (shift) input.Push(InputEvent::KeyDown(KeyCode::LeftShift));
      input.Push(InputEvent::KeyDown(key));
      world.Step();
      input.Push(InputEvent::KeyUp(key));
      if (shift) input.Push(InputEvent::KeyUp(KeyCode::LeftShift));
      world.Step();
    }
  }
  std::string ChosenField() {
    const FieldInfo* field = tools->GetInspector().SelectedField(world.GetWorld());
    return field ? field->name : "";
  }

  Testing::TestWorld world;
  FileTestHealth* health = nullptr;
  Camera* camera = nullptr;
  CapsuleCollider2D* capsule = nullptr;
  DebugTools* tools = nullptr;
};

TEST_F(InspectorTest, ListsTheTreeAndTheSelectedEntitysReflectedFields) {
  const auto tree = Inspector::EntityTree(world.GetWorld());
  ASSERT_EQ(tree.size(), 3u);
  EXPECT_EQ(tree[2].entity->Name(), "Camera");
  EXPECT_EQ(tree[2].depth, 1);

  Press({KeyCode::PageDown});
  Inspector& inspector = tools->GetInspector();
  EXPECT_EQ(inspector.Selected(world.GetWorld())->Name(), "Hero");
  const auto rows = inspector.Fields(world.GetWorld());
  // The heading of each component, then its fields in declared order, run-time ones too.
  ASSERT_GT(rows.size(), 3u);
  EXPECT_EQ(rows[0].field, nullptr);
  EXPECT_EQ(rows[1].field->name, "_MaxHealth");
  EXPECT_EQ(rows[2].field->name, "_Lives");
  EXPECT_EQ(rows.back().field->name, "_current");
  EXPECT_EQ(ChosenField(), "_MaxHealth");
  Press({KeyCode::End, KeyCode::End});
  EXPECT_EQ(ChosenField(), "_Kind");
  Press({KeyCode::Home});
  EXPECT_EQ(ChosenField(), "_Lives");
}

TEST_F(InspectorTest, KeyEditsReachTheComponentWhileTheGameRuns) {
  Press({KeyCode::PageDown});
  // A number typed in: Return, the digits, Return.
  Press({KeyCode::Return, KeyCode::Alpha4, KeyCode::Alpha2, KeyCode::Period, KeyCode::Alpha5,
         KeyCode::Return});
  EXPECT_FLOAT_EQ(health->_MaxHealth, 42.5f);
  // Stepped with the keypad: a whole number by one; an enum declared without names by one too.
  Press({KeyCode::End, KeyCode::KeypadPlus, KeyCode::KeypadPlus});
  EXPECT_EQ(health->_Lives, 5);
  Press({KeyCode::End, KeyCode::KeypadMinus});
  EXPECT_EQ(static_cast<int>(health->_Kind), -1);
  // A text: typed over what it holds (Backspace takes letters back), capitals with Shift.
  health->_Label = "ab";
  Press({KeyCode::End, KeyCode::Return, KeyCode::Backspace});
  Press({KeyCode::O}, true);
  Press({KeyCode::K, KeyCode::Return});
  EXPECT_EQ(health->_Label, "aOk");
  // Escape leaves the field as it was.
  Press({KeyCode::Return, KeyCode::X, KeyCode::Escape});
  EXPECT_EQ(health->_Label, "aOk");
  // An enum with names goes round them.
  Press({KeyCode::PageUp});
  ASSERT_TRUE(
      tools->GetInspector().SelectField(world.GetWorld(), "CapsuleCollider2D", "_Direction"));
  Press({KeyCode::KeypadPlus});
  EXPECT_EQ(capsule->_Direction, CapsuleDirection2D::Horizontal);
  Press({KeyCode::KeypadPlus});
  EXPECT_EQ(capsule->_Direction, CapsuleDirection2D::Vertical);
  // A flag: Return toggles it.
  Press({KeyCode::PageDown, KeyCode::PageDown});
  ASSERT_TRUE(tools->GetInspector().SelectField(world.GetWorld(), "Camera", "_Orthographic"));
  const bool before = camera->_Orthographic;
  Press({KeyCode::Return});
  EXPECT_EQ(camera->_Orthographic, !before);
}

TEST_F(InspectorTest, TextThatDoesNotFitLeavesTheFieldAndSaysWhy) {
  Inspector& inspector = tools->GetInspector();
  inspector.Select(health->GetEntity());
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "FileTestHealth", "_Lives"));
  EXPECT_FALSE(inspector.SetText(world.GetWorld(), "many"));
  EXPECT_EQ(health->_Lives, 3);
  EXPECT_NE(inspector.Problem(), "");
  EXPECT_FALSE(inspector.SetText(world.GetWorld(), "2.5"));
  EXPECT_EQ(health->_Lives, 3);
  EXPECT_TRUE(inspector.SetText(world.GetWorld(), "7"));
  EXPECT_EQ(health->_Lives, 7);
  EXPECT_EQ(inspector.Problem(), "");

  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "FileTestHealth", "_Kind"));
  EXPECT_TRUE(inspector.SetText(world.GetWorld(), "2"));
  EXPECT_EQ(health->_Kind, Kind::Boss);
  inspector.Select(capsule->GetEntity());
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "CapsuleCollider2D", "_Direction"));
  EXPECT_TRUE(inspector.SetText(world.GetWorld(), "Horizontal"));
  EXPECT_EQ(capsule->_Direction, CapsuleDirection2D::Horizontal);
  EXPECT_FALSE(inspector.SetText(world.GetWorld(), "Sideways"));
  EXPECT_EQ(capsule->_Direction, CapsuleDirection2D::Horizontal);
  inspector.Select(health->GetEntity());

  // Vectors take their numbers apart; lists and references are shown, not edited.
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "FileTestHealth", "_Offset"));
  EXPECT_FALSE(inspector.SetText(world.GetWorld(), "1"));
  EXPECT_FALSE(inspector.Step(world.GetWorld(), 1));
  EXPECT_TRUE(inspector.SetText(world.GetWorld(), "1, -2 3.5"));
  EXPECT_EQ(health->_Offset, Vector3(1, -2, 3.5f));
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "FileTestHealth", "_Points"));
  EXPECT_FALSE(inspector.SetText(world.GetWorld(), "[]"));
}

// On a short screen, with views above and below it, every row and the whole of a long refusal
// stay between them, where they can be read.
TEST_F(InspectorTest, ItsRowsAndItsMessageStayBetweenTheViewsAboveAndBelow) {
  for (int i = 0; i < 60; ++i) world.Make("Extra " + std::to_string(i));
  Inspector& inspector = tools->GetInspector();
  inspector.Select(capsule->GetEntity());
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "CapsuleCollider2D", "_Direction"));
  EXPECT_FALSE(inspector.SetText(world.GetWorld(), "Sideways"));
  ASSERT_GT(inspector.Problem().size(), 40u) << inspector.Problem();

  DrawList list;
  TextCache text;
  const int height = 400;
  OverlayPainter paint(list, text, 1280, height, nullptr);
  paint.SetTop(120);    // the frame-time view
  paint.SetBottom(60);  // the help line and messages
  inspector.Draw(world.GetWorld(), paint);
  ASSERT_FALSE(list.Vertices().empty());
  float lowest = height, highest = 0;
  for (const DrawVertex& v : list.Vertices()) {
    lowest = std::min(lowest, v.position.y);
    highest = std::max(highest, v.position.y);
  }
  EXPECT_GE(lowest, 60);
  EXPECT_LE(highest, height - 120);
  EXPECT_LT(lowest, 100);  // and the room is used
}

TEST_F(InspectorTest, RecordsAndListsFoldToOneRowUntilOpened) {
  InspectedLoot& loot = health->GetEntity().AddComponent<InspectedLoot>();
  Inspector& inspector = tools->GetInspector();
  inspector.Select(health->GetEntity());
  const auto lootRows = [&] {
    std::vector<std::string> paths;
    for (const auto& row : inspector.Fields(world.GetWorld())) {
      if (row.type && row.component.TryGet() == &loot) paths.push_back(row.path);
    }
    return paths;
  };
  // A shared-value reference of a dozen fields is one row.
  EXPECT_EQ(lootRows(), (std::vector<std::string>{"_Drop", "_Drops", "_Speed"}));
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "InspectedLoot", "_Drop"));
  Press({KeyCode::Return});
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "InspectedLoot", "_Drops"));
  Press({KeyCode::Return}, true);
  EXPECT_EQ(lootRows(),
            (std::vector<std::string>{"_Drop", "_Drop._Name", "_Drop._Count", "_Drop._Spot",
                                      "_Drops", "_Drops[0]", "_Drops[1]", "_Speed"}));
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "InspectedLoot", "_Drop._Count"));
  Press({KeyCode::KeypadPlus});
  EXPECT_EQ(loot._Drop._Count, 2);
  // An item's fields, opened on the way to them.
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "InspectedLoot", "_Drops[1]._Name"));
  EXPECT_TRUE(inspector.SetText(world.GetWorld(), "Coin"));
  EXPECT_EQ(loot._Drops[1]._Name, "Coin");
  // Folding a component leaves its heading.
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "InspectedLoot", "_Drop"));
  Press({KeyCode::Home, KeyCode::Return});
  EXPECT_EQ(lootRows(), std::vector<std::string>{});
}

TEST_F(InspectorTest, AFoldedValueReferenceTakesItsConstantAsAFileWouldWriteIt) {
  InspectedLoot& loot = health->GetEntity().AddComponent<InspectedLoot>();
  Inspector& inspector = tools->GetInspector();
  inspector.Select(health->GetEntity());
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "InspectedLoot", "_Speed"));
  Press({KeyCode::KeypadPlus});
  EXPECT_FLOAT_EQ(loot._Speed.FloatValue, 6);
  // Reading an asset before, the constant after: a typed number sets both.
  loot._Speed.Mode = 1;
  Press({KeyCode::Return, KeyCode::Alpha7, KeyCode::Return});
  EXPECT_EQ(loot._Speed.Mode, 0);
  EXPECT_FLOAT_EQ(loot._Speed.Value(), 7);
  EXPECT_FALSE(inspector.SetText(world.GetWorld(), "fast"));
  EXPECT_FLOAT_EQ(loot._Speed.Value(), 7);
}

TEST_F(InspectorTest, TabFindsAFieldByPartOfItsNameWhereverItIsFolded) {
  health->GetEntity().AddComponent<InspectedLoot>();
  Inspector& inspector = tools->GetInspector();
  inspector.Select(health->GetEntity());
  Press({KeyCode::Tab, KeyCode::C, KeyCode::O, KeyCode::U, KeyCode::N, KeyCode::Return});
  EXPECT_EQ(inspector.ChosenRow(world.GetWorld())->path, "_Drop._Count");
  // Return again goes on to the next match, into the list's items.
  Press({KeyCode::Tab, KeyCode::C, KeyCode::O, KeyCode::U, KeyCode::N, KeyCode::Return});
  EXPECT_EQ(inspector.ChosenRow(world.GetWorld())->path, "_Drops[0]._Count");
  Press({KeyCode::Tab, KeyCode::Q, KeyCode::Return});
  EXPECT_NE(inspector.Problem(), "");
}

TEST_F(InspectorTest, EscapeWhileTypingLeavesTheFieldAndNeverReachesTheGame) {
  KeyWatcher& watcher = world.Make("Watcher").AddComponent<KeyWatcher>();
  Inspector& inspector = tools->GetInspector();
  inspector.Select(health->GetEntity());
  ASSERT_TRUE(inspector.SelectField(world.GetWorld(), "FileTestHealth", "_Label"));
  health->_Label = "old";
  Input& input = world->GetService<Input>();
  bool escapeAfterTheFrame = false;
  for (KeyCode key : {KeyCode::Return, KeyCode::X, KeyCode::Escape}) {
    input.Push(InputEvent::KeyDown(key));
    world.Step();
    // What reads the keys after the hooks (the player's quit) sees none of them either.
    escapeAfterTheFrame = escapeAfterTheFrame || input.GetKeyDown(KeyCode::Escape);
    input.Push(InputEvent::KeyUp(key));
    world.Step();
  }
  EXPECT_FALSE(inspector.Editing());
  EXPECT_EQ(health->_Label, "old");
  EXPECT_EQ(watcher.escapes, 0);
  EXPECT_EQ(watcher.letters, 0);
  EXPECT_FALSE(escapeAfterTheFrame);
  // Not typing, Escape is the game's.
  Press({KeyCode::Escape});
  EXPECT_EQ(watcher.escapes, 1);
}

TEST_F(InspectorTest, SlashFindsAnEntityByPartOfItsName) {
  Press({KeyCode::Slash, KeyCode::A, KeyCode::M, KeyCode::Return});
  Inspector& inspector = tools->GetInspector();
  EXPECT_EQ(inspector.Selected(world.GetWorld())->Name(), "Camera");
  // Return again goes on to the next match, round the tree.
  Press({KeyCode::Slash, KeyCode::R, KeyCode::Return});
  EXPECT_EQ(inspector.Selected(world.GetWorld())->Name(), "First");
  Press({KeyCode::Slash, KeyCode::R, KeyCode::Return});
  EXPECT_EQ(inspector.Selected(world.GetWorld())->Name(), "Hero");
  Press({KeyCode::Slash, KeyCode::Q, KeyCode::Return});
  EXPECT_EQ(inspector.Selected(world.GetWorld())->Name(), "Hero");
  EXPECT_NE(inspector.Problem(), "");
}

TEST_F(InspectorTest, TheSelectionSurvivesItsEntityGoing) {
  Inspector& inspector = tools->GetInspector();
  inspector.Select(camera->GetEntity());
  world->Destroy(camera->GetEntity());
  world.Step();
  EXPECT_EQ(inspector.Selected(world.GetWorld())->Name(), "First");
  EXPECT_EQ(ChosenField(), "_IsTrigger");
}

}  // namespace
}  // namespace Velmora
