// Autotiling a drawing and a list of cells: floors, walls, outer and inner corners with their
// turns, the drawing's edge as empty ground, a lone cell keeping the previous turn, runs that
// replace each other, and a missing piece list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <utility>

#include "grid_fixture.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/worldgen/grid/advanced_grid_level_generator_3d.h"
#include "velmora/worldgen/grid/dungeon_generator_3d.h"

namespace Velmora {
namespace {

using GridFixture::Drawing;
using Testing::TestWorld;

// What stands at each cell: the piece's template name and its turn about y.
using BuiltCells = std::map<std::pair<int, int>, std::pair<std::string, int>>;

BuiltCells ReadBricks(const Entity& bricks, float cell) {
  BuiltCells out;
  for (size_t i = 0; i < bricks.ChildCount(); ++i) {
    const Transform& placement = bricks.Child(i).GetTransform();
    const Vector3 p = placement.Position();
    const int turn = (static_cast<int>(std::lround(placement.EulerAngles().y)) % 360 + 360) % 360;
    out[{static_cast<int>(std::lround(p.x / cell)), static_cast<int>(std::lround(p.z / cell))}] = {
        bricks.Child(i).Name(), turn};
  }
  return out;
}

template <class Generator>
void GiveAutotilePieces(TestWorld& t, Generator& g) {
  auto piece = [&](const char* name) {
    return Handle<Entity>(t->CreateEntityIn(t->TemplateStore(), name));
  };
  g._Midle = {piece("Floor")};
  g._Walls = {piece("Wall")};
  g._Conners = {piece("Outer")};
  g._InvertConners = {piece("Inner")};
}

class DungeonGeneratorTest : public ::testing::Test {
 protected:
  DungeonGeneratorTest() {
    GiveAutotilePieces(t, gen);
    gen._Scale = FloatReference(2);
  }
  BuiltCells Build(const std::vector<std::string>& rows) {
    gen._Map = Drawing(rows);
    gen.Generate();
    return ReadBricks(*gen.GetEntity().FindChild("Bricks"), 2);
  }
  TestWorld t;
  DungeonGenerator3D& gen = t.MakeWith<DungeonGenerator3D>("Dungeon");
};

TEST_F(DungeonGeneratorTest, ABlockHasAFloorInsideWallsOnItsSidesAndOuterCornersWithTheirTurns) {
  const BuiltCells built = Build({"###", "###", "###"});
  const BuiltCells expected = {
      {{1, 1}, {"Floor", 180}},  // takes the turn of the cell before it: (1, 0), a wall at 180
      {{1, 0}, {"Wall", 180}},  {{1, 2}, {"Wall", 0}},    {{0, 1}, {"Wall", 270}},
      {{2, 1}, {"Wall", 90}},   {{0, 0}, {"Outer", 270}}, {{0, 2}, {"Outer", 0}},
      {{2, 0}, {"Outer", 180}}, {{2, 2}, {"Outer", 90}},
  };
  EXPECT_EQ(built, expected);
  // Pieces are scaled by the cell size and laid out one cell apart.
  const Entity& bricks = *gen.GetEntity().FindChild("Bricks");
  EXPECT_TRUE(Math::Equal(bricks.Child(0).GetTransform().LocalScale(), Vector3(2)));
}

TEST_F(DungeonGeneratorTest, InnerCornersTurnTowardsTheirMissingDiagonalOnAllFourSides) {
  const BuiltCells built = Build({".###.", "#####", "#####", "#####", ".###."});
  EXPECT_EQ(built.at({1, 3}), std::make_pair(std::string("Inner"), 0));    // misses (-1, +1)
  EXPECT_EQ(built.at({3, 3}), std::make_pair(std::string("Inner"), 90));   // misses (+1, +1)
  EXPECT_EQ(built.at({3, 1}), std::make_pair(std::string("Inner"), 180));  // misses (+1, -1)
  EXPECT_EQ(built.at({1, 1}), std::make_pair(std::string("Inner"), 270));  // misses (-1, -1)
  EXPECT_EQ(built.at({2, 2}).first, "Floor");
}

TEST_F(DungeonGeneratorTest, ALoneCellIsAnInnerCornerWithThePreviousTurnAndTheEdgeIsEmptyGround) {
  gen.YRot = 90;
  const BuiltCells lone = Build({"#"});
  EXPECT_EQ(lone.at({0, 0}), std::make_pair(std::string("Inner"), 90));
  // A row along the left edge: column 0 has no neighbour to its left, so its cells are walls.
  const BuiltCells edge = Build({"##", "##", "##"});
  EXPECT_EQ(edge.at({0, 1}), std::make_pair(std::string("Wall"), 270));
}

TEST_F(DungeonGeneratorTest, RunningTwiceLeavesOneResultAndAMissingPieceListIsAFault) {
  Build({"###", "###", "###"});
  Build({"###", "###", "###"});
  Entity& root = gen.GetEntity();
  ASSERT_EQ(root.ChildCount(), 1u);
  EXPECT_EQ(root.Child(0).ChildCount(), 9u);

  gen._Midle.clear();
  gen._Map = Drawing({"###", "###", "###"});
  EXPECT_THROW(gen.Generate(), Fault);

  // A template left unset is named with its place in the list.
  GiveAutotilePieces(t, gen);
  gen._Walls = {Handle<Entity>(), Handle<Entity>()};
  try {
    gen.Generate();
    ADD_FAILURE() << "no fault";
  } catch (const MissingReference& fault) {
    EXPECT_THAT(fault.what(),
                ::testing::MatchesRegex("missing reference: Entity in _Walls\\[[01]\\]"));
  }
}

TEST(AdvancedGridLevelGeneratorTest, CellsFromAListAreTiledLikeTheDrawingAtTheGeneratorsHeight) {
  TestWorld t;
  auto& gen = t.MakeWith<AdvancedGridLevelGenerator3D>("Grid");
  GiveAutotilePieces(t, gen);
  gen._Scale = 2;
  for (int x = 0; x < 3; ++x) {
    for (int z = 0; z < 3; ++z) {
      AdvancedGridLevelGenerator3D::AdvancedGridDataClass cell;
      cell._Position = Vector3(2.f * x, 0, 2.f * z);
      gen._AdvancedGridData.push_back(cell);
    }
  }
  gen.Generate();
  const BuiltCells built = ReadBricks(*gen.GetEntity().FindChild("Bricks"), 2);
  EXPECT_EQ(built.at({1, 1}).first, "Floor");
  EXPECT_EQ(built.at({0, 0}), std::make_pair(std::string("Outer"), 270));
  EXPECT_EQ(built.at({1, 2}), std::make_pair(std::string("Wall"), 0));

  // Raised off the generator's height, no cell counts as a neighbour of another.
  gen.GetTransform().SetPosition(Vector3(0, 5, 0));
  gen.Generate();
  const BuiltCells lifted = ReadBricks(*gen.GetEntity().FindChild("Bricks"), 2);
  EXPECT_EQ(lifted.at({1, 1}).first, "Inner");
}

}  // namespace
}  // namespace Velmora
