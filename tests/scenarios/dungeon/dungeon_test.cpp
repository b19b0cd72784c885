// The dungeon sample played as the player plays it: the seeded road (same seed, same layout;
// another seed, another), its guards and its portal at the far end; the keep built from its
// drawing; the valley raised from its height texture with trees only on bright places; and the
// rooms' recorded walk through a door into the cellar, with the minimap's cells in the save file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>

#include "host/storage/temp_folder.h"
#include "support/play_summary.h"
#include "velmora/core/game/game_manager_data.h"
#include "velmora/core/save/save_load.h"
#include "velmora/host/files/game_folder.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/files/scene_files.h"
#include "velmora/host/format/number_format.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/scene/world.h"
#include "velmora/worldgen/grid/dungeon_generator_3d.h"
#include "velmora/worldgen/minimap/mini_map_manager.h"
#include "velmora/worldgen/road/road_dungeon_genarator.h"
#include "velmora/worldgen/terrain/easy_assets_spawner_3d.h"

namespace Velmora {
namespace {

// The tests inside this process open a DungeonSession on one scene, step it until the level is
// generated or a recording has run, and then examine the entities, the log or the saved record.
// Generation draws on the world's random source, so a session fixes the seed before its scene
// loads. Roads are compared as text made from their points, whole plays by their summary. The last
// test does the seed comparison again from outside, through the player's command line.
const std::string kDungeonGame = std::string(VELMORA_SOURCE_DIR) + "/games/dungeon";

// Holds one world with its game folder and scene loader. The constructor checks with EXPECT
// because ASSERT cannot return from a constructor, so after a failed load the test carries on with
// that failure recorded.
struct DungeonSession {
  explicit DungeonSession(const std::string& scene, uint64_t seed = 0x5eed) {
    // Seeding has to come before the load, or numbers drawn while loading would not depend on the
    // given seed.
    world.GetRandom().Seed(seed);
    files = game.Register(world);
    EXPECT_TRUE(world.LoadSceneNow(scene));
    EXPECT_EQ(files->LastError(), "");
  }
  void Play(const std::string& input, int frames) {
    world.GetService<Input>().Replay(InputRecording::Load(kDungeonGame + "/input/" + input));
    Step(frames);
  }
  void Step(int frames) {
    for (int i = 0; i < frames; ++i) world.Step(1.f / 60.f);
  }
  std::string Summary() { return Testing::PlaySummary(world); }

  GameFolder game = GameFolder::Open(kDungeonGame);
  World world;
  std::shared_ptr<SceneFiles> files;
};

// Two roads give the same text only if they have the same points in the same order; y is left out.
std::string RoadLayoutText(const RoadDungeonGenarator& road) {
  std::string text;
  for (Vector3 p : road._date) text += FormatNumber(p.x) + "," + FormatNumber(p.z) + ";";
  return text;
}

// Each call builds and drops a whole session, so nothing carries over in the world between two
// seeds. The result is plain text and outlives the road it describes.
std::string RoadLayoutForSeed(uint64_t seed) {
  DungeonSession s("Road", seed);
  s.Step(2);
  return RoadLayoutText(*s.world.FindFirst<RoadDungeonGenarator>());
}

TEST(DungeonScenarioTest, TheRoadIsLaidFromTheSeedWithGuardsAlongItAndThePortalAtItsFarEnd) {
  Testing::TempFolder data;
  DungeonSession s("Road");
  s.Step(2);
  auto& road = *s.world.FindFirst<RoadDungeonGenarator>();
  const Entity& tiles = road.GetEntity();
  // Ten points also make sure that at least one guard is expected below, since the first stands at
  // index 5.
  ASSERT_GE(road._date.size(), 10u);
  ASSERT_EQ(tiles.ChildCount(), road._date.size());
  EXPECT_EQ(tiles.Child(0).Name(), "Cap");
  EXPECT_EQ(tiles.Child(tiles.ChildCount() - 1).Name(), "Cap");
  EXPECT_TRUE(Math::Equal(road._NextLevelPortal->GetTransform().Position(),
                          tiles.Child(tiles.ChildCount() - 1).GetTransform().Position()));
  // A pooled guard on every sixth tile from the sixth, none on the far cap.
  int expected = 0;
  // With 20 points the indexes 5, 11 and 17 count, giving 3. With 18 points index 17 is the far
  // cap and drops out, giving 2.
  for (size_t i = 5; i + 1 < road._date.size(); i += 6) ++expected;
  int posted = 0;
  s.world.ForEachEntity(
      [&](Entity& e) {
        // A guard counts only under a parent that is also named Goblin, as the pool's group is.
        // The group itself and a Goblin placed elsewhere are left out.
        posted += e.Name() == "Goblin" && e.Parent() && e.Parent()->Name() == "Goblin";
      },
      false);
  EXPECT_GT(expected, 0);
  EXPECT_EQ(posted, expected);

  // The same seed lays the same road; other seeds lay others.
  std::set<std::string> layouts;
  // Each seed is laid twice to show that it repeats; the set then keeps four entries only if no
  // two seeds share a road.
  for (uint64_t seed : {1, 2, 3, 4}) {
    const std::string layout = RoadLayoutForSeed(seed);
    EXPECT_EQ(RoadLayoutForSeed(seed), layout);
    layouts.insert(layout);
  }
  EXPECT_EQ(layouts.size(), 4u);
}

TEST(DungeonScenarioTest, TheRecordedRoadPlayEndsTheSameWayEveryRunWithoutFaults) {
  Testing::TempFolder data;
  std::string summaries[2];
  for (std::string& summary : summaries) {
    // Both plays start from a new session with the same default seed, so the recording meets the
    // same road each time.
    DungeonSession s("Road");
    s.Play("road.input", 900);
    EXPECT_EQ(s.world.GetLog().FaultCount(), 0u);
    summary = s.Summary();
  }
  EXPECT_EQ(summaries[1], summaries[0]);
}

TEST(DungeonScenarioTest, TheKeepIsBuiltFromTheDrawingOnePieceACell) {
  Testing::TempFolder data;
  DungeonSession s("Keep");
  s.Step(2);
  auto& keep = *s.world.FindFirst<DungeonGenerator3D>();
  int filled = 0;
  for (int u = 0; u < keep._Map->Width(); ++u) {
    // A pixel counts as a drawn cell when its alpha is above 0.5; each comparison adds 0 or 1.
    for (int v = 0; v < keep._Map->Height(); ++v) filled += keep._Map->GetPixel(u, v).a > 0.5f;
  }
  const Entity* bricks = keep.GetEntity().FindChild("Bricks");
  ASSERT_NE(bricks, nullptr);
  EXPECT_EQ(static_cast<int>(bricks->ChildCount()), filled);
  // The set drops repeats, so this checks which kinds of piece occur and not how many of each.
  std::set<std::string> pieces;
  for (size_t i = 0; i < bricks->ChildCount(); ++i) pieces.insert(bricks->Child(i).Name());
  EXPECT_THAT(pieces,
              ::testing::UnorderedElementsAre("Floor", "Wall", "Outer corner", "Inner corner"));
  const Entity* props = keep.GetEntity().FindChild("TilePrent/Props");
  ASSERT_NE(props, nullptr);
  EXPECT_GE(props->ChildCount(), 8u);
  EXPECT_EQ(s.world.GetLog().FaultCount(), 0u);
}

TEST(DungeonScenarioTest, TheValleyRisesFromItsHeightTextureAndTreesStandOnTheSlopes) {
  Testing::TempFolder data;
  DungeonSession s("Terrain");
  s.Step(2);
  Entity* terrain = s.world.Find("Terrain");
  ASSERT_NE(terrain, nullptr);
  const auto& vertices = terrain->GetComponent<MeshFilter>()->mesh->vertices;
  float highest = 0;
  // Height in the mesh is its own z, while the trees below are checked by their world y.
  for (Vector3 v : vertices) highest = std::max(highest, v.z);
  EXPECT_GT(highest, 0.4f);
  const Entity* forest = terrain->FindChild("Forest");
  ASSERT_NE(forest, nullptr);
  // Without this an empty forest would pass the loop below unchecked.
  ASSERT_GT(forest->ChildCount(), 10u);
  for (size_t i = 0; i < forest->ChildCount(); ++i) {
    const Vector3 p = forest->Child(i).GetTransform().Position();
    EXPECT_GT(p.y, 0.f) << "a tree in the flat valley";  // bright places lie on the slopes
  }
  const Entity* rocks = s.world.Find("Rocks/Parent");
  ASSERT_NE(rocks, nullptr);
  EXPECT_EQ(rocks->ChildCount(), 24u);
  EXPECT_EQ(s.world.GetLog().FaultCount(), 0u);
}

TEST(DungeonScenarioTest, TheRoomsWalkGoesThroughTheDoorAndTheMinimapKeepsItsCells) {
  Testing::TempFolder data;
  DungeonSession s("Hall");
  s.Play("rooms.input", 900);
  EXPECT_EQ(s.world.ActiveSceneName(), "Cellar");
  EXPECT_EQ(s.world.GetLog().FaultCount(), 0u);
  // The cells are read back from the save and not from the running map. The cellar is still the
  // active scene, so its cells must be saved without leaving it.
  const GameManagerData record = SaveLoad::Load<GameManagerData>("GameData");
  const auto hall = FromJson<MiniMapManager::MiniMapDataClass>(record.GetExtraData("MiniMap Hall"));
  const auto cellar =
      FromJson<MiniMapManager::MiniMapDataClass>(record.GetExtraData("MiniMap Cellar"));
  EXPECT_GT(hall._Points.size(), 100u);
  EXPECT_GT(cellar._Points.size(), 10u);

  // Back in the hall, every explored pixel comes back.
  s.world.LoadScene("Hall");
  // LoadScene only asks for the change; the steps let it happen and let the map start before it is
  // looked up.
  s.Step(3);
  auto& map = *s.world.FindFirst<MiniMapManager>();
  ASSERT_TRUE(map._init);
  // Not an exact match, because standing in the hall again may uncover more cells.
  EXPECT_GE(map._MiniMapData._Points.size(), hall._Points.size());
  for (const auto& point : hall._Points) {
    // An explored cell is one whose pixel has become see-through, with alpha below 0.5.
    EXPECT_LT(map._texture->GetPixel(int(point._Pos.x), int(point._Pos.y)).a, 0.5f);
  }
}

// Scene files find components by these exact strings, unusual spellings included, so renaming a
// class breaks the scenes that name it.
TEST(DungeonScenarioTest, SceneFilesCanNameEveryWorldGenerationComponent) {
  for (const char* name :
       {"RoadDungeonGenarator", "GridLevelGenerator3D", "DungeonGenerator3D",
        "AdvancedGridLevelGenerator3D", "TerrianGenerator3D", "AssetsSpawner3D",
        "EasyAssetsSpawner3D", "Room", "Door2D", "DoorManager", "MiniMapManager",
        "SetMiniMapCameraPosition", "TopDownRoomTrigger3D", "DoorRelay3D", "RoadGuards"}) {
    const TypeInfo* type = TypeRegistry::Find(name);
    ASSERT_NE(type, nullptr) << name;
    EXPECT_EQ(type->category, TypeCategory::Component) << name;
  }
}

// The commands a user runs: the same seed plays to the same summary, another seed to another.
TEST(DungeonScenarioTest, ThePlayerGivesOneSummaryPerSeed) {
  Testing::TempFolder scratch(false);
  // The lambda returns the summary, so it checks with EXPECT: ASSERT works only in functions that
  // return nothing. Each call has its own data folder, and the output file is overwritten.
  auto play = [&](const std::string& seed) {
    Testing::TempFolder data(false);
    const std::string out = scratch / "stdout.txt";
    const std::string command = std::string("'") + VELMORA_PLAYER_PATH + "' '" + kDungeonGame +
                                "/scenes/road.json' --headless --input '" + kDungeonGame +
                                "/input/road.input'" + " --frames 600 --seed " + seed +
                                " --data-dir '" + data.Path() + "' >'" + out + "' 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string log = Testing::TempFolder::Read(out);
    EXPECT_THAT(log, ::testing::Not(::testing::HasSubstr("Fault")));
    return log.substr(log.rfind("frames "));
  };
  const std::string first = play("7");
  EXPECT_THAT(first, ::testing::EndsWith(", faults 0\n"));
  EXPECT_EQ(play("7"), first);
  // This needs the summary to contain something that depends on the seed, not just the frame and
  // fault counts.
  EXPECT_NE(play("8"), first);
}

}  // namespace
}  // namespace Velmora
