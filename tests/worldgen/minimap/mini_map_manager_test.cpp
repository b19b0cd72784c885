// The minimap's fog of war: black on a fresh game, a 2 x 2 hole a second after the hero appears,
// revealed cells recorded once and in order, the explored cells saved into the player record and
// read back, points off this level's mask kept, and damaged sections logged and started afresh.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "host/storage/temp_folder.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/host/files/record_json.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/progression/levels/level_manager.h"
#include "velmora/worldgen/minimap/mini_map_manager.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Runs the minimap component in a small simulated world and checks its mask pixels, its point list
// and the text it hands to the save. The fixture supplies a world, a game manager, a level manager
// and a hero that stays unknown to the game until ShowHero. A test makes the map with MakeMap,
// sets fields or the hero, then steps frames; the map sets itself up while stepping, so saved text
// and field changes must be in place before the first step. Exploration gathers in the map's
// points and reaches the game manager's record when _BeforSave fires.
struct MiniMapHeroMarker : Component {
  VELMORA_OBJECT(MiniMapHeroMarker, Component)
};

// A world with a game manager and a level manager (the minimap waits for it), and the minimap of
// a record whose section is given.
struct MapWorld {
  MiniMapManager& MakeMap(const std::string& section = "") {
    if (!section.empty()) game._Data.SetExtraData("MiniMap", section);
    auto& map = t.MakeWith<MiniMapManager>("MiniMap");
    map._dataPath = "MiniMap";
    map._MaskRenderer = Handle<SpriteRenderer>(t.MakeWith<SpriteRenderer>("Mask"));
    return map;
  }
  static int Holes(const MiniMapManager& map) {
    int holes = 0;
    for (int y = 0; y < map._texture->Height(); ++y) {
      for (int x = 0; x < map._texture->Width(); ++x)
        holes += map._texture->GetPixel(x, y).a < 0.5f;
    }
    return holes;
  }
  static bool Hole(const MiniMapManager& map, int x, int y) {
    return map._texture->GetPixel(x, y).a < 0.5f;
  }
  std::string Saved() {
    game._BeforSave.Invoke();
    return game._Data.GetExtraData("MiniMap");
  }

  Testing::TempFolder storage;
  TestWorld t{1, 0.25f};
  GameManager& game = t.MakeWith<GameManager>("GameManager");
  LevelManager& levels = t.MakeWith<LevelManager>("Levels");
};

class MiniMapTest : public ::testing::Test, public MapWorld {
 protected:
  MiniMapTest() {
    Entity& hero = t.Make("Hero");
    heroEntity = Handle<Entity>(hero);
    heroComponent = Handle<Component>(hero.AddComponent<MiniMapHeroMarker>());
  }
  void PlaceHero(float x, float z) { heroEntity->GetTransform().SetPosition(Vector3(x, 0, z)); }
  void ShowHero() { game._Player = heroComponent; }

  Handle<Entity> heroEntity;
  Handle<Component> heroComponent;
};

TEST_F(MiniMapTest, AFreshGameIsBlackAndASecondAfterTheHeroComesA2x2HoleOpensAroundIt) {
  MiniMapManager& map = MakeMap();
  t.Step();
  ASSERT_TRUE(map._init);
  ASSERT_EQ(map._texture->Width(), 128);
  EXPECT_EQ(Holes(map), 0);
  EXPECT_EQ(map._MaskRenderer->sprite, map._sprite);
  // At 0.01 pixels per unit one pixel covers 100 world units. The origin falls between pixels 63
  // and 64 of the 128, which is why a hero there opens 63 and 64 on both axes.
  EXPECT_EQ(map._sprite->PixelsPerUnit(), 0.01f);

  ShowHero();
  t.Step(4);  // 0.25 s a frame: a second gathered
  EXPECT_EQ(Holes(map), 0);
  // The gathered second opens the hole on the following frame, so a reveal takes five frames.
  t.Step();
  EXPECT_EQ(Holes(map), 4);
  for (int x : {63, 64}) {
    for (int y : {63, 64}) EXPECT_TRUE(Hole(map, x, y));
  }
  EXPECT_EQ(Saved(), R"({"_Points":[{"_Explored":true,"_Pos":{"x":63,"y":63}},)"
                     R"({"_Explored":true,"_Pos":{"x":64,"y":63}},)"
                     R"({"_Explored":true,"_Pos":{"x":63,"y":64}},)"
                     R"({"_Explored":true,"_Pos":{"x":64,"y":64}}]})");
}

TEST_F(MiniMapTest, RevealingTheSameCellsAddsNothingAndNewOnesAreAppendedInOrder) {
  MiniMapManager& map = MakeMap();
  ShowHero();
  t.Step(6);
  ASSERT_EQ(map._MiniMapData._Points.size(), 4u);
  t.Step(5);
  EXPECT_EQ(map._MiniMapData._Points.size(), 4u);
  // 150 units are 1.5 pixels, giving 64 + 1.5 = 65.5: the square now covers columns 64 and 65, and
  // column 64 is already known.
  PlaceHero(150, 0);  // one pixel to the right: two new cells
  t.Step(5);
  ASSERT_EQ(map._MiniMapData._Points.size(), 6u);
  EXPECT_EQ(map._MiniMapData._Points[4]._Pos, Vector2(65, 63));
  EXPECT_EQ(map._MiniMapData._Points[5]._Pos, Vector2(65, 64));
  // At the mask's edge only the cells on the mask are uncovered and kept.
  PlaceHero(-6400, -6400);
  // -6400 / 100 + 64 = 0, so the square spans -1 and 0 on both axes and just (0, 0) lies on the
  // mask: 6 + 1 = 7 points.
  t.Step(5);
  EXPECT_EQ(map._MiniMapData._Points.size(), 7u);
  EXPECT_TRUE(Hole(map, 0, 0));
}

TEST_F(MiniMapTest, TheSavedSectionRestoresEveryExploredPixelAndUnexploredOnesStayBlack) {
  MiniMapManager& map = MakeMap(
      R"({"_Points":[{"_Explored":true,"_Pos":{"x":3,"y":4}},{"_Explored":false,"_Pos":{"x":5,"y":6}},)"
      R"({"_Explored":true,"_Pos":{"x":127,"y":0}}]})");
  t.Step();
  ASSERT_TRUE(map._init);
  EXPECT_EQ(Holes(map), 2);
  EXPECT_TRUE(Hole(map, 3, 4));
  EXPECT_TRUE(Hole(map, 127, 0));
  // The unexplored entry stays in the list although it opens no pixel, hence three points but two
  // holes.
  EXPECT_EQ(map._MiniMapData._Points.size(), 3u);
  EXPECT_TRUE(t.Faults().empty());
}

TEST_F(MiniMapTest, ExploredCellsGoThroughTheSaveFileAndComeBackInTheNextGame) {
  MiniMapManager& map = MakeMap();
  ShowHero();
  PlaceHero(-2000, 3000);
  t.StepSeconds(11);  // a reveal, then the game manager's autosave
  ASSERT_EQ(map._MiniMapData._Points.size(), 4u);
  ASSERT_TRUE(t.LogContains("Save complete "));

  // A second world with its own managers uses the same storage folder. No section is set by hand,
  // so the cells can come back only through the saved file.
  TestWorld next{1, 0.25f};
  next.MakeWith<GameManager>("GameManager");
  next.MakeWith<LevelManager>("Levels");
  auto& again = next.MakeWith<MiniMapManager>("MiniMap");
  again._dataPath = "MiniMap";
  again._MaskRenderer = Handle<SpriteRenderer>(next.MakeWith<SpriteRenderer>("Mask"));
  next.Step();
  ASSERT_EQ(again._MiniMapData._Points.size(), 4u);
  EXPECT_EQ(Holes(again), 4);
  // -2000 / 100 + 64 = 44 and 3000 / 100 + 64 = 94; the hole takes those pixels and the ones just
  // below them.
  for (int x : {43, 44}) {
    for (int y : {93, 94}) EXPECT_TRUE(Hole(again, x, y));
  }
}

// The save operation of a minimap whose scene is gone is skipped; its cells must not be lost.
TEST_F(MiniMapTest, LeavingTheSceneBeforeTheAutosaveKeepsItsExploredCellsInTheRecord) {
  t->RegisterScene("Cave", [](World& w, Scene&) {
    auto& map = w.CreateEntity("MiniMap").AddComponent<MiniMapManager>();
    map._dataPath = "MiniMap";
    map._MaskRenderer =
        Handle<SpriteRenderer>(w.CreateEntity("Mask").AddComponent<SpriteRenderer>());
  });
  t->RegisterScene("Town", [](World&, Scene&) {});
  // The hero must survive both scene loads, since the game refers to its component through a
  // handle.
  t->KeepAlive(*heroEntity);
  ShowHero();
  ASSERT_TRUE(t->LoadSceneNow("Cave"));
  t.Step(6);
  ASSERT_TRUE(t->LoadSceneNow("Town"));
  // The map went with its scene, so this autosave runs without it; the cells must already have
  // reached the record.
  t.StepSeconds(11);
  EXPECT_EQ(
      FromJson<MiniMapManager::MiniMapDataClass>(game._Data.GetExtraData("MiniMap"))._Points.size(),
      4u);
  EXPECT_TRUE(t.Faults().empty());
}

// Levels share the section and their masks differ in size: a point off this level's mask is
// another level's, kept through the load and written back by the save, only not drawn here.
TEST_F(MiniMapTest, APointOffTheMaskSurvivesALoadAndASaveAndOnlyThoseOnItAreDrawn) {
  const std::string cases[] = {
      R"({"_Points":[{"_Explored":true,"_Pos":{"x":10,"y":20}},{"_Explored":true,"_Pos":{"x":300,"y":5}}]})",
      R"({"_Points":[{"_Explored":true,"_Pos":{"x":128,"y":0}},{"_Explored":true,"_Pos":{"x":5,"y":-1}}]})",
      R"({"_Points":[{"_Explored":false,"_Pos":{"x":-4000,"y":2}},{"_Explored":true,"_Pos":{"x":10,"y":20}}]})",
  };
  for (const std::string& section : cases) {
    SCOPED_TRACE(section);
    MapWorld fresh;
    const MiniMapManager& map = fresh.MakeMap(section);
    fresh.t.Step();
    ASSERT_TRUE(map._init);
    EXPECT_EQ(map._MiniMapData._Points.size(), 2u);
    EXPECT_TRUE(fresh.t.Faults().empty());
    EXPECT_EQ(Holes(map), section.find("\"x\":10,") != std::string::npos ? 1 : 0);
    EXPECT_EQ(fresh.Saved(), section);
  }
}

TEST_F(MiniMapTest, ADamagedSectionIsLoggedDroppedAndStartedFromNothing) {
  const std::string cases[] = {
      "not json",
      R"({"_Points":{"x":1}})",
  };
  for (const std::string& section : cases) {
    SCOPED_TRACE(section);
    MapWorld fresh;
    const MiniMapManager& map = fresh.MakeMap(section);
    fresh.t.Step();
    ASSERT_TRUE(map._init);
    EXPECT_TRUE(map._MiniMapData._Points.empty());
    EXPECT_TRUE(fresh.t.LogContains("the minimap section \"MiniMap\""));
    EXPECT_TRUE(fresh.t.LogContains("the explored map starts again from nothing"));
    EXPECT_EQ(fresh.Saved(), R"({"_Points":[]})");
  }
}

TEST_F(MiniMapTest, AMaskSizeOffTheRangeFallsBackToTheDefault) {
  MiniMapManager& map = MakeMap();
  map._maskSize = -3;
  t.Step();
  EXPECT_EQ(map._maskSize, MiniMapManager::kDefaultMaskSize);
  EXPECT_EQ(map._texture->Width(), MiniMapManager::kDefaultMaskSize);
  EXPECT_TRUE(t.LogContains("a mask of -3 pixels is refused"));
}

TEST_F(MiniMapTest, AMissingMaskRendererFaultsEachFrameButJoinsTheSaveOnlyOnce) {
  MiniMapManager& map = MakeMap();
  map._MaskRenderer = {};
  t.Step(3);
  EXPECT_FALSE(map._init);
  EXPECT_EQ(t.FaultOccurrences(), 3u);
  EXPECT_EQ(game._BeforSave.Count(), 2u);  // the level manager's and the minimap's
  EXPECT_EQ(Saved(), R"({"_Points":[]})");
}

TEST_F(MiniMapTest, NothingHappensUntilThereIsAGameManager) {
  // The fixture's game manager lives in another world, so this map does not find it and waits
  // without faulting.
  TestWorld bare;
  auto& map = bare.MakeWith<MiniMapManager>("MiniMap");
  bare.Step(5);
  EXPECT_FALSE(map._init);
  EXPECT_TRUE(bare.Faults().empty());
}

}  // namespace
}  // namespace Velmora
