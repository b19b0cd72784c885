// Layered scatter from masks: copies only on filled pixels, the count per pixel as the ceiling of
// the drawn amount, exact placement without offset and size, empty and inactive layers, and runs
// that replace each other.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "grid_fixture.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/worldgen/grid/grid_level_generator_3d.h"

namespace Velmora {
namespace {

using GridFixture::Drawing;
using Testing::TestWorld;

// Member order matters: the world is declared first because the rock and the generator are created
// from it. With a grid size of 3 and the generator at (1, 0, 1), pixel (x, y) lands at (1 + 3x, 0,
// 1 + 3y).
class GridLevelGeneratorTest : public ::testing::Test {
 protected:
  GridLevelGeneratorTest() {
    rock.GetTransform().SetLocalScale(Vector3(0.5f, 2, 0.5f));
    gen._GridSize = 3;
    gen.GetTransform().SetPosition(Vector3(1, 0, 1));
  }
  // Original size is on, so copies keep the rock's uneven scale of (0.5, 2, 0.5) unless a test
  // turns it off.
  GridLevelGenerator3D::GridLevelData Layer(const char* name, Vector2 amount) {
    GridLevelGenerator3D::GridLevelData layer;
    layer._Name = name;
    layer._Mask = Drawing({"#.", ".#"});  // pixels (0, 1) and (1, 0)
    layer._SpawnAmountMinMax = amount;
    layer._OriginalSize = true;
    layer._Tiles = {Handle<Entity>(rock)};
    return layer;
  }
  // Valid only after Generate has run, since the parent and the layer containers are built there.
  Entity& Container(const char* name) { return *gen._TilePrent->FindChild(name); }

  TestWorld t;
  Entity& rock = t->CreateEntityIn(t->TemplateStore(), "Rock");
  GridLevelGenerator3D& gen = t.MakeWith<GridLevelGenerator3D>("Level");
};

TEST_F(GridLevelGeneratorTest, FilledPixelsGetTheCeilingOfTheAmountExactlyOnTheirCells) {
  // Equal bounds take the chance out of the drawn amount.
  gen._Data = {Layer("Rocks", {2.5f, 2.5f})};
  gen.Generate();
  Entity& rocks = Container("Rocks");
  ASSERT_EQ(rocks.ChildCount(), 6u);  // 2.5 makes three copies on each of two pixels
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(Math::Equal(rocks.Child(i).GetTransform().Position(), Vector3(1, 0, 4)));  // (0, 1)
    EXPECT_TRUE(Math::Equal(rocks.Child(i).GetTransform().LocalScale(), Vector3(0.5f, 2, 0.5f)));
  }
  // The first three copies belong to pixel (0, 1) and the next three to (1, 0), so the mask is
  // walked column by column.
  EXPECT_TRUE(Math::Equal(rocks.Child(3).GetTransform().Position(), Vector3(4, 0, 1)));  // (1, 0)
}

TEST_F(GridLevelGeneratorTest, RandomSizeOffsetAndTurnStayInTheirRanges) {
  auto layer = Layer("Rocks", {1, 1});
  layer._OriginalSize = false;
  layer._SizeMinMax = {1, 2};
  layer._RandomOffset = {0.5f, 0, 0.5f};
  layer._RandomYRotation = true;
  gen._Data = {layer};
  gen.Generate();
  Entity& rocks = Container("Rocks");
  ASSERT_EQ(rocks.ChildCount(), 2u);
  const Transform& first = rocks.Child(0).GetTransform();
  // An offset of 0.5 on both x and z puts the farthest corner about 0.707 away, inside 0.75. The
  // size range 1 to 2 is multiplied by the grid size 3, giving 3 to 6.
  EXPECT_LE(Math::Distance(first.Position(), Vector3(1, 0, 4)), 0.75f);
  EXPECT_GE(first.LocalScale().x, 3.f);
  EXPECT_LE(first.LocalScale().x, 6.f);
}

TEST_F(GridLevelGeneratorTest, NoAmountOrAnInactiveLayerBuildsTheContainerAlone) {
  auto off = Layer("Off", {1, 1});
  off._Active = false;
  // The container is made before the amount and the active flag matter, so both layers can be
  // found by name, only empty.
  gen._Data = {Layer("None", {0, 0}), off};
  gen.Generate();
  EXPECT_EQ(Container("None").ChildCount(), 0u);
  EXPECT_EQ(Container("Off").ChildCount(), 0u);
}

TEST_F(GridLevelGeneratorTest, RunningTwiceLeavesOneResult) {
  gen._Data = {Layer("Rocks", {1, 1})};
  gen.Generate();
  // No frame passes between the runs, so the old result must be gone at once; otherwise two
  // parents would be counted here.
  gen.Generate();
  ASSERT_EQ(gen.GetEntity().ChildCount(), 1u);
  EXPECT_EQ(gen.GetEntity().Child(0).Name(), "TilePrent");
  EXPECT_EQ(Container("Rocks").ChildCount(), 2u);
}

TEST_F(GridLevelGeneratorTest, AnEndlessAmountIsCappedAndSaidSo) {
  gen._Data = {Layer("Rocks", {1e30f, 1e30f})};
  // A single filled pixel makes the container's count equal to the cap for one cell.
  gen._Data[0]._Mask = Drawing({"#"});
  gen.Generate();
  EXPECT_EQ(Container("Rocks").ChildCount(), size_t(GridLevelGenerator3D::kMostCopiesPerCell));
  EXPECT_TRUE(t.LogContains("copies asked for one cell"));
}

}  // namespace
}  // namespace Velmora
