// The road dungeon: the walk (self-avoiding, one grid step at a time, ending when stuck even with a
// fractional count), the pieces and their facing (caps, straight pieces, mirrored corners), the
// spacing and scale, the portal at the far end, and one layout per seed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/worldgen/road/road_dungeon_genarator.h"
#include "velmora/worldgen/road/road_walk.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

bool NearOnRoad(Vector3 a, Vector3 b) { return Math::Distance(a, b) < 1e-4f; }

class RoadTest : public ::testing::Test {
 protected:
  explicit RoadTest(uint64_t seed = 1) : t(seed) {
    road._MaxTiles = FloatReference(10);
    road._SizeMuliply = FloatReference(1);
    road._CapTile = EntityReference(Handle<Entity>(cap));
    road._HorizanthalTile = EntityReference(Handle<Entity>(straight));
    road._ConnerTile = EntityReference(Handle<Entity>(corner));
    road._NextLevelPortal = Handle<Entity>(portal);
  }
  // Lays tiles along a walk given by hand.
  void Lay(std::vector<Vector3> walk) {
    road._date = std::move(walk);
    road.PlaceTiles();
  }
  Entity& Tile(size_t i) { return road.GetEntity().Child(i); }
  Vector3 Facing(size_t i) { return Tile(i).GetTransform().Forward(); }

  TestWorld t;
  Entity& cap = t->CreateEntityIn(t->TemplateStore(), "Cap");
  Entity& straight = t->CreateEntityIn(t->TemplateStore(), "Straight");
  Entity& corner = t->CreateEntityIn(t->TemplateStore(), "Corner");
  Entity& portal = t.Make("Portal");
  RoadDungeonGenarator& road = t.MakeWith<RoadDungeonGenarator>("Road");
};

TEST_F(RoadTest, TwoTilesAreTwoCapsFacingEachOtherOneStepApartWithThePortalOnTheSecond) {
  road.GetTransform().SetPosition(Vector3(10, 1, -4));
  road._MaxTiles = FloatReference(2);
  t.Step();
  ASSERT_EQ(road._date.size(), 2u);
  ASSERT_EQ(road.GetEntity().ChildCount(), 2u);
  EXPECT_EQ(Tile(0).Name(), "Cap");
  EXPECT_EQ(Tile(1).Name(), "Cap");
  EXPECT_TRUE(
      NearOnRoad(Tile(0).GetTransform().Position(), Vector3(10, 1, -4)));  // the first cap is at G
  EXPECT_NEAR(Math::Distance(Tile(0).GetTransform().Position(), Tile(1).GetTransform().Position()),
              2.f, 1e-4f);
  EXPECT_TRUE(NearOnRoad(Facing(0), -Facing(1)));
  EXPECT_TRUE(NearOnRoad(Facing(0), road._date[1] - road._date[0]));
  EXPECT_TRUE(NearOnRoad(portal.GetTransform().Position(), Tile(1).GetTransform().Position()));
}

TEST_F(RoadTest, EachPieceAndItsFacingFollowTheWalk) {
  struct Case {
    const char* what;
    std::vector<Vector3> walk;
    const char* middle;
    Vector3 facing;
    bool mirrored;
  };
  const Case cases[] = {
      {"straight on", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, "Straight", {1, 0, 0}, false},
      {"turn left: previous point to the left",
       {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}},
       "Corner",
       {0, 0, 1},
       true},
      {"turn right: previous point to the right",
       {{0, 0, 0}, {1, 0, 0}, {1, 0, -1}},
       "Corner",
       {0, 0, -1},
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (size_t i = road.GetEntity().ChildCount(); i-- > 0;) t->DestroyImmediate(Tile(i));
    Lay(c.walk);
    ASSERT_EQ(road.GetEntity().ChildCount(), 3u);
    EXPECT_EQ(Tile(0).Name(), "Cap");
    EXPECT_EQ(Tile(1).Name(), c.middle);
    EXPECT_EQ(Tile(2).Name(), "Cap");
    EXPECT_TRUE(NearOnRoad(Facing(1), c.facing));
    EXPECT_EQ(Tile(1).GetTransform().LocalScale().x < 0, c.mirrored);
    EXPECT_TRUE(NearOnRoad(Facing(0), c.walk[1] - c.walk[0]));  // caps open towards the road
    EXPECT_TRUE(NearOnRoad(Facing(2), c.walk[1] - c.walk[2]));
    EXPECT_TRUE(NearOnRoad(portal.GetTransform().Position(), c.walk[2] * 2.f));
  }
}

TEST_F(RoadTest, SpacingAndScaleAreMultipliedBySizeAndMirroringSurvivesTheScale) {
  road._SizeMuliply = FloatReference(1.5f);
  corner.GetTransform().SetLocalScale(Vector3(1, 2, 1));
  Lay({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
  EXPECT_TRUE(NearOnRoad(Tile(1).GetTransform().Position(), Vector3(3, 0, 0)));
  EXPECT_TRUE(NearOnRoad(Tile(2).GetTransform().Position(), Vector3(3, 0, 3)));
  EXPECT_TRUE(NearOnRoad(Tile(0).GetTransform().LocalScale(), Vector3(1.5f)));
  EXPECT_TRUE(NearOnRoad(Tile(1).GetTransform().LocalScale(), Vector3(-1.5f, 3, 1.5f)));
}

TEST_F(RoadTest, NoTilesForACountOfZeroOrLessAndOneCapForASinglePoint) {
  road._MaxTiles = FloatReference(0);
  t.Step();
  EXPECT_EQ(road.GetEntity().ChildCount(), 0u);
  Lay({{0, 0, 0}});
  ASSERT_EQ(road.GetEntity().ChildCount(), 1u);
  EXPECT_EQ(Tile(0).Name(), "Cap");
  EXPECT_TRUE(NearOnRoad(portal.GetTransform().Position(), Vector3(0, 0, 0)));
}

// Points never repeat, each is one grid step from the last, and a fractional count lays its
// ceiling.
TEST_F(RoadTest, AnUnsetPieceIsNamedInItsFault) {
  road._ConnerTile = EntityReference();
  try {
    Lay({{0, 0, 0}, {1, 0, 0}, {1, 0, 1}});
    ADD_FAILURE() << "no fault";
  } catch (const MissingReference& fault) {
    EXPECT_STREQ(fault.what(), "missing reference: Entity in _ConnerTile");
  }
}

TEST(RoadWalkTest, TheWalkAvoidsItselfMovesOneStepAtATimeAndRoundsAFractionUp) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random random(seed);
    bool stuck = false;
    const auto walk = RoadWalk::Lay(
        random, [] { return 5.5f; }, &stuck);
    std::set<std::pair<float, float>> seen;
    for (size_t i = 0; i < walk.size(); ++i) {
      EXPECT_TRUE(seen.insert({walk[i].x, walk[i].z}).second);
      EXPECT_EQ(walk[i].y, 0.f);
      if (i > 0) {
        EXPECT_EQ(std::fabs(walk[i].x - walk[i - 1].x) + std::fabs(walk[i].z - walk[i - 1].z), 1.f);
      }
    }
    EXPECT_EQ(walk.size(), 6u);  // five steps cannot wind into a pocket
    EXPECT_FALSE(stuck);
  }
}

// A count far beyond what any walk lays before it boxes itself in, and fractional, so the old rule
// of "set the counter to the whole count" would leave it below the count for ever.
TEST_F(RoadTest, AStuckWalkWithAFractionalCountEndsAndThePortalGoesToTheLastPointLaid) {
  road._MaxTiles = FloatReference(50000.5f);
  t.Step();
  ASSERT_GT(road._date.size(), 1u);
  EXPECT_LT(road._date.size(), 50000u);
  EXPECT_EQ(road.GetEntity().ChildCount(), road._date.size());
  EXPECT_TRUE(NearOnRoad(portal.GetTransform().Position(), road._date.back() * 2.f));
  EXPECT_TRUE(t.LogContains("the road ends after"));
  EXPECT_TRUE(t.Faults().empty());
  // The last point really is boxed in.
  const Vector3 last = road._date.back();
  for (Vector3 step : {Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 0, 1), Vector3(0, 0, -1)}) {
    bool taken = false;
    for (Vector3 p : road._date) taken = taken || Math::Equal(p, last + step);
    EXPECT_TRUE(taken);
  }
}

// A stable text of the layout: every point in order.
size_t RoadLayoutHash(uint64_t seed) {
  TestWorld t(seed);
  Entity& tile = t->CreateEntityIn(t->TemplateStore(), "Tile");
  auto& road = t.MakeWith<RoadDungeonGenarator>("Road");
  road._MaxTiles = FloatReference(60);
  road._SizeMuliply = FloatReference(1);
  for (EntityReference* piece : {&road._CapTile, &road._HorizanthalTile, &road._ConnerTile}) {
    *piece = EntityReference(Handle<Entity>(tile));
  }
  t.Step();
  std::string text;
  for (Vector3 p : road._date)
    text += std::to_string(int(p.x)) + "," + std::to_string(int(p.z)) + ";";
  return std::hash<std::string>{}(text);
}

TEST(RoadLayoutTest, TheSameSeedGivesTheSameLayoutAndDifferentSeedsDiffer) {
  std::set<size_t> hashes;
  for (uint64_t seed : {1, 2, 3, 4, 5}) {
    EXPECT_EQ(RoadLayoutHash(seed), RoadLayoutHash(seed));
    hashes.insert(RoadLayoutHash(seed));
  }
  EXPECT_EQ(hashes.size(), 5u);
}

}  // namespace
}  // namespace Velmora
