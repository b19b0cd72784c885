// The rpg arena rebuilt in part through the scene editor's scripted form, as a tool would: a wall
// of the ogre's hall moved, a wall block added from the game's templates, the camera's colour set.
// The saved file passes the check and plays its recorded play with every edit in force, and
// nothing faults.
#include <gtest/gtest.h>

#include <filesystem>

#include "host/storage/temp_folder.h"
#include "support/game_play.h"
#include "velmora/combat/character/base_character.h"
#include "velmora/core/values/float_variable.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/editor/edit_script.h"
#include "velmora/host/editor/scene_editor.h"
#include "velmora/host/files/asset_library.h"
#include "velmora/host/files/game_check.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/resources/resources.h"

namespace Velmora {
namespace {

namespace fs = std::filesystem;

constexpr const char* kArenaEdits = R"(# the hall's north wall one unit further north
move "Hall wall 2" by 0 0 1
# a block of wall out in the open, west of the arena
add template templates/wall_block.json at -40 1 0
set . scale [3, 2, 3]
# a warmer sky
set "Camera rig/Main Camera" Camera._BackgroundColor [0.3, 0.2, 0.15, 1]
save
)";

TEST(RpgArenaEditScenarioTest, AnArenaEditedThroughTheEditorSavesChecksAndPlaysItsRecording) {
  Testing::TempFolder copy(false);
  fs::copy(std::string(VELMORA_SOURCE_DIR) + "/games/rpg", copy.Path(),
           fs::copy_options::recursive);
  const std::string arena = copy / "scenes/arena.json";
  const std::string before = Testing::TempFolder::Read(arena);
  {
    Testing::TempFolder data;
    World world;
    world.GetLog().SetSink([](const LogEntry&) {});
    Resources::AddFolder(copy.Path());
    const GameFolder game = GameFolder::Open(arena);
    SceneEditor editor(world, game.Register(world), game.FirstScene(), "scenes/arena.json");
    editor.Open();
    const EditScriptOutcome outcome = RunEditScript(editor, kArenaEdits, "arena.edit");
    EXPECT_EQ(outcome.changes, 4);
    EXPECT_EQ(outcome.saves, 1);
  }
  const std::string after = Testing::TempFolder::Read(arena);
  ASSERT_NE(after, before);
  EXPECT_EQ(CheckGame(copy.Path()).errors, std::vector<std::string>{});

  Testing::TempFolder data;
  Testing::GamePlay play(arena, std::string(VELMORA_SOURCE_DIR) + "/games/rpg/input/arena.input");
  World& world = play.GetWorld();
  for (int i = 0; i < 3710; ++i) world.Step(1.f / 60.f);

  EXPECT_EQ(world.Find("Hall wall 2")->GetTransform().Position(), Vector3(0, 1, 41));
  const Entity* block = world.FirstEntity(
      [](Entity& e) { return e.GetTransform().Position() == Vector3(-40, 1, 0); }, true);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->GetTransform().LocalScale(), Vector3(3, 2, 3));
  EXPECT_NE(block->GetComponent<BoxCollider3D>(), nullptr);
  EXPECT_EQ(world.Find("Camera rig/Main Camera")->GetComponent<Camera>()->_BackgroundColor,
            (Color{0.3f, 0.2f, 0.15f, 1}));
  // The play went as recorded: the hero fought, and lives.
  EXPECT_TRUE(world.Find("Hero")->GetComponent<BaseCharacter>()->_isAlive);
  EXPECT_GE(AssetLibrary::Find<FloatVariable>("values/kills.json")->Value, 1);
  EXPECT_EQ(world.GetLog().FaultCount(), 0u);
}

}  // namespace
}  // namespace Velmora
