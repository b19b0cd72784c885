// The scene editor's view driven by mouse and keys through the Input service, as the player's
// window drives it: a click picks, a handle drags on the grid as one step, the palettes add
// templates and components, the inspector's edits and picks go into the file, and Escape is the
// editor's alone.
#include "velmora/host/editor/edit_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/files/file_test_types.h"
#include "host/storage/temp_folder.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/debug/debug_tools.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/input/input.h"

namespace Velmora {
namespace {

using ::testing::HasSubstr;
using Testing::TempFolder;

constexpr const char* kViewScene = R"(// Two boxes under a camera that looks down on them.
{
  "entities": [
    {"name": "Main Camera", "tag": "MainCamera", "position": [0, 10, -10], "rotation": [45, 0, 0],
     "components": [{"type": "Camera"}]},
    {"name": "A", "position": [-2, 0.5, 0], "components": [
      {"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}}, {"type": "MeshRenderer"},
      {"type": "FileTestHealth"}]},
    {"name": "B", "position": [2, 0.5, 0], "components": [
      {"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}}, {"type": "MeshRenderer"}]}
  ]
}
)";

class EditViewTest : public ::testing::Test {
 protected:
  EditViewTest() {
    game.Write("game.json", R"({"firstScene": "Main", "scenes": {"Main": "scenes/main.json"}})");
    game.Write("scenes/main.json", kViewScene);
    game.Write("meshes/cube.json",
               TempFolder::Read(std::string(VELMORA_SOURCE_DIR) + "/games/hello/meshes/cube.json"));
    game.Write(
        "templates/box.json",
        R"({"entity": {"name": "Box", "components": [{"type": "MeshFilter", "fields": {"mesh": "meshes/cube.json"}}, {"type": "MeshRenderer"}]}})");
    const GameFolder folder = GameFolder::Open(game.Path());
    tools = &world.GetService<DebugTools>();
    tools->Enable(false);
    view = &world.GetService<EditView>();
    view->Open(folder.Register(world), "Main", "scenes/main.json");
    world.Step(1.f / 60);
  }

  Vector2 ScreenOf(Vector3 point) {
    const Vector3 p = Camera::Drawing(world)->WorldToScreenPoint(point);
    return {p.x, p.y};
  }
  void Step() { world.Step(1.f / 60); }
  void Press(std::initializer_list<KeyCode> keys, KeyCode held = KeyCode::None) {
    Input& input = world.GetService<Input>();
    for (KeyCode key : keys) {
      if (held != KeyCode::None) input.Push(InputEvent::KeyDown(held));
      input.Push(InputEvent::KeyDown(key));
      Step();
      input.Push(InputEvent::KeyUp(key));
      if (held != KeyCode::None) input.Push(InputEvent::KeyUp(held));
      Step();
    }
  }
  void Click(Vector2 at) {
    Input& input = world.GetService<Input>();
    input.Push(InputEvent::MouseMove(at));
    input.Push(InputEvent::MouseDown(0, at));
    Step();
    input.Push(InputEvent::MouseUp(0, at));
    Step();
  }
  // Presses at `from`, moves to `to` over a few frames and, unless told, lets go there.
  void Drag(Vector2 from, Vector2 to, bool release = true) {
    Input& input = world.GetService<Input>();
    input.Push(InputEvent::MouseMove(from));
    input.Push(InputEvent::MouseDown(0, from));
    Step();
    for (int i = 1; i <= 4; ++i) {
      input.Push(InputEvent::MouseMove(from + (to - from) * (static_cast<float>(i) / 4)));
      Step();
    }
    if (release) {
      input.Push(InputEvent::MouseUp(0, to));
      Step();
    }
  }
  const std::string& Text() { return view->Editor().Document().Text(); }
  // Where to take A's x handle: along the screen direction of +x from its middle.
  Vector2 OnXHandle(Vector3 at) {
    const Vector2 centre = ScreenOf(at);
    return centre + glm::normalize(ScreenOf(at + Vector3(0.1f, 0, 0)) - centre) * 30.f;
  }

  TempFolder data;
  TempFolder game{false};
  World world;
  DebugTools* tools = nullptr;
  EditView* view = nullptr;
};

TEST_F(EditViewTest, AClickPicksAndAHandleMovesOnTheGridAsOneStep) {
  const Vector3 a(-2, 0.5f, 0);
  Click(ScreenOf(a));
  ASSERT_EQ(view->Editor().Selection(), std::vector<EntityPath>({{1}}));
  EXPECT_EQ(tools->GetInspector().Selected(world)->Name(), "A");
  // Shift adds B; a click on nothing takes both away.
  world.GetService<Input>().Push(InputEvent::KeyDown(KeyCode::LeftShift));
  Click(ScreenOf({2, 0.5f, 0}));
  world.GetService<Input>().Push(InputEvent::KeyUp(KeyCode::LeftShift));
  EXPECT_EQ(view->Editor().Selection(), std::vector<EntityPath>({{1}, {2}}));
  Click(ScreenOf({0, 0, 3}));
  EXPECT_TRUE(view->Editor().Selection().empty());

  // About one and a half units along x, snapped to the half-unit grid.
  Click(ScreenOf(a));
  const Vector2 grab = OnXHandle(a);
  Drag(grab, grab + (ScreenOf(a + Vector3(1.4f, 0, 0)) - ScreenOf(a)));
  EXPECT_THAT(Text(), HasSubstr(R"("name": "A", "position": [-0.5, 0.5, 0])"));
  EXPECT_EQ(view->Editor().UndoSteps(), 1u);
  Press({KeyCode::Z}, KeyCode::LeftControl);
  EXPECT_EQ(Text(), kViewScene);

  // Escape during a drag puts the entity back and changes nothing.
  const Vector2 again = OnXHandle(a);
  Drag(again, again + Vector2(80, 0), false);
  EXPECT_NE(view->Editor().LiveEntity({1})->GetTransform().Position(), a);
  Press({KeyCode::Escape});
  world.GetService<Input>().Push(InputEvent::MouseUp(0, again));
  Step();
  EXPECT_EQ(view->Editor().LiveEntity({1})->GetTransform().Position(), a);
  EXPECT_EQ(Text(), kViewScene);
}

TEST_F(EditViewTest, PalettesAddATemplateCopyAndAComponentAndSavingWritesTheFile) {
  Press({KeyCode::T, KeyCode::B, KeyCode::O, KeyCode::X, KeyCode::Return});
  EXPECT_THAT(Text(), HasSubstr(R"({"template": "templates/box.json"})"));
  ASSERT_EQ(view->Editor().Selection(), std::vector<EntityPath>({{3}}));
  Press({KeyCode::C, KeyCode::M, KeyCode::A, KeyCode::R, KeyCode::K, KeyCode::E, KeyCode::R,
         KeyCode::Return});
  EXPECT_THAT(
      Text(),
      HasSubstr(
          R"({"template": "templates/box.json", "components": [{"type": "FileTestMarker"}]})"));
  Press({KeyCode::S}, KeyCode::LeftControl);
  EXPECT_EQ(TempFolder::Read(game / "scenes/main.json"), Text());
  EXPECT_FALSE(view->Editor().Unsaved());
}

TEST_F(EditViewTest, TheInspectorsEditsAndPicksGoIntoTheFile) {
  Click(ScreenOf({-2, 0.5f, 0}));
  Inspector& inspector = tools->GetInspector();
  ASSERT_TRUE(inspector.SelectField(world, "FileTestHealth", "_Offset"));
  EXPECT_TRUE(inspector.SetText(world, "1 2 3"));
  EXPECT_THAT(Text(), HasSubstr(R"({"type": "FileTestHealth", "fields": {"_Offset": [1, 2, 3]}})"));
  // Typed, the editor's keys are letters like any (N would add an entity), and Escape leaves
  // the field.
  ASSERT_TRUE(inspector.SelectField(world, "FileTestHealth", "_Label"));
  const std::string typed = Text();
  Press({KeyCode::Return, KeyCode::N, KeyCode::Delete, KeyCode::Escape});
  EXPECT_FALSE(inspector.Editing());
  EXPECT_EQ(Text(), typed);
  // A reference: Return waits for a pick, a click on B gives it.
  ASSERT_TRUE(inspector.SelectField(world, "FileTestHealth", "_Target"));
  Press({KeyCode::Return});
  Click(ScreenOf({2, 0.5f, 0}));
  EXPECT_THAT(Text(), HasSubstr(R"("_Offset": [1, 2, 3], "_Target": "#b")"));
  EXPECT_THAT(Text(), HasSubstr(R"({"id": "b", "name": "B")"));
  EXPECT_EQ(view->Editor().Selection(), std::vector<EntityPath>({{1}}));
  // A run-time field is not the file's.
  ASSERT_TRUE(inspector.SelectField(world, "FileTestHealth", "_current"));
  EXPECT_FALSE(inspector.SetText(world, "4"));
  EXPECT_NE(inspector.Problem(), "");
}

TEST_F(EditViewTest, EscapeIsTheEditorsAndTheWorldStaysStill) {
  Input& input = world.GetService<Input>();
  input.Push(InputEvent::KeyDown(KeyCode::Escape));
  Step();
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));  // what reads it after the frame never sees it
  input.Push(InputEvent::KeyUp(KeyCode::Escape));
  Press({KeyCode::F8, KeyCode::F9});
  EXPECT_TRUE(world.Paused());
  EXPECT_EQ(world.GetTime().TimeSinceStart(), 0);
}

}  // namespace
}  // namespace Velmora
