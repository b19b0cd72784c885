// Terrain and scatter: heights from a height texture (mirrored along x, flat for black, full for
// white), the fresh trigger volume; copies only where the placement map is bright and the ray lands
// on the spawner's own ground, thinning by percentage; the square scatter's rotations and its
// replaced container.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/worldgen/terrain/assets_spawner_3d.h"
#include "velmora/worldgen/terrain/easy_assets_spawner_3d.h"
#include "velmora/worldgen/terrain/terrian_generator_3d.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// A flat square grid in the x-y plane from -5 to 5, `n` vertices a side.
std::shared_ptr<Mesh> FlatGridMesh(int n) {
  auto mesh = std::make_shared<Mesh>();
  for (int j = 0; j < n; ++j) {
    for (int i = 0; i < n; ++i) {
      mesh->vertices.emplace_back(-5 + 10.f * i / (n - 1), -5 + 10.f * j / (n - 1), 0);
    }
  }
  for (int j = 0; j + 1 < n; ++j) {
    for (int i = 0; i + 1 < n; ++i) {
      const int a = j * n + i;
      mesh->triangles.insert(mesh->triangles.end(), {a, a + n, a + 1, a + 1, a + n, a + n + 1});
    }
  }
  return mesh;
}

std::shared_ptr<Texture> FilledTexture(int w, int h, Color c) {
  return std::make_shared<Texture>(w, h, c);
}

class TerrainTest : public ::testing::Test {
 protected:
  TerrainTest() {
    ground.AddComponent<MeshFilter>();
    terrain._SampleMesh = FlatGridMesh(3);
    terrain._Hight = FloatReference(4);
  }
  const std::vector<Vector3>& Raised() { return ground.GetComponent<MeshFilter>()->mesh->vertices; }

  TestWorld t;
  Entity& ground = t.Make("Ground");
  TerrianGenerator3D& terrain = ground.AddComponent<TerrianGenerator3D>();
};

TEST_F(TerrainTest, BlackStaysFlatWhiteLiftsEveryVertexAndTheSampleIsNeverChanged) {
  terrain._Map = FilledTexture(4, 4, Color(0, 0, 0, 1));
  terrain.Generate();
  for (Vector3 v : Raised()) EXPECT_EQ(v.z, 0.f);
  terrain._Map = FilledTexture(4, 4, Color(1, 1, 1, 1));
  terrain.Generate();
  for (Vector3 v : Raised()) EXPECT_FLOAT_EQ(v.z, 4.f);
  for (Vector3 v : terrain._SampleMesh->vertices) EXPECT_EQ(v.z, 0.f);
  EXPECT_EQ(terrain._min, -5.f);
  EXPECT_EQ(terrain._max, 5.f);
}

TEST_F(TerrainTest, TheTextureRunsMirroredAlongXAndTheLowEdgeReadsTheLastColumn) {
  auto map = FilledTexture(2, 1, Color(0, 0, 0, 1));
  map->SetPixel(1, 0, Color(1, 1, 1, 1));  // the right column is white
  terrain._Map = map;
  terrain.Generate();
  for (Vector3 v : Raised()) {
    if (v.x == 5) {
      EXPECT_EQ(v.z, 0.f);  // x = 5 reads column 0
    }
    if (v.x == -5) {
      EXPECT_EQ(v.z, 4.f);  // x = -5 reads column 2 = the width, read as the last column
    }
  }
}

TEST_F(TerrainTest, WithColliderTheEntityGetsOneFreshTriggerVolumeShapedByTheNewMesh) {
  terrain._Map = FilledTexture(2, 2, Color(1, 1, 1, 1));
  terrain._Collider = true;
  terrain.Generate();
  terrain.Generate();
  t.Step();  // the first volume goes at once, not at the end of the frame
  const auto volumes = ground.GetComponents<MeshCollider3D>();
  ASSERT_EQ(volumes.size(), 1u);
  EXPECT_TRUE(volumes[0]->IsTrigger());
  EXPECT_EQ(volumes[0]->_Vertices, Raised());
}

// Ground for the spawner: a flat mesh in the x-z plane with a trigger box of the same size.
class AssetsSpawnerTest : public ::testing::Test {
 protected:
  AssetsSpawnerTest() {
    auto& filter = ground.AddComponent<MeshFilter>();
    filter.mesh = std::make_shared<Mesh>();
    filter.mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {-5, 0, 5}, {5, 0, 5}};
    filter.mesh->triangles = {0, 2, 1, 1, 2, 3};
    auto& box = ground.AddComponent<BoxCollider3D>();
    box._Size = Vector3(10, 0.2f, 10);
    box.SetTrigger(true);
    spawner._Name = "Props";
    spawner._Asset = EntityReference(Handle<Entity>(tree));
    spawner._Size = FloatReference(2);
    spawner._RotY = FloatReference(30);
    // Bright at (0, 0) and (3, 2) of a 4 x 4 map.
    auto map = std::make_shared<Texture>(4, 4, Color(0, 0, 0, 1));
    map->SetPixel(0, 0, Color(1, 1, 1, 1));
    map->SetPixel(3, 2, Color(0.9f, 0.9f, 0.9f, 1));
    map->SetPixel(1, 1, Color(0.6f, 0.5f, 0.3f, 1));  // bright red, but not above one half overall
    spawner._Map = map;
    t.Step();
  }
  size_t Copies() { return ground.FindChild("Props")->ChildCount(); }

  TestWorld t;
  Entity& tree = t->CreateEntityIn(t->TemplateStore(), "Tree");
  Entity& ground = t.Make("Ground");
  AssetsSpawner3D& spawner = ground.AddComponent<AssetsSpawner3D>();
};

TEST_F(AssetsSpawnerTest, CopiesGoOnlyWhereTheMapIsBrightOntoTheGroundWithSizeAndTurn) {
  spawner.Generate();
  Entity& props = *ground.FindChild("Props");
  ASSERT_EQ(props.ChildCount(), 2u);
  const Transform& first = props.Child(0).GetTransform();
  EXPECT_NEAR(first.Position().x, -5, 1e-3f);    // column 0
  EXPECT_NEAR(first.Position().z, -5, 1e-3f);    // row 0
  EXPECT_NEAR(first.Position().y, 0.1f, 1e-3f);  // the top of the ground's volume
  EXPECT_TRUE(Math::Equal(first.LocalScale(), Vector3(2)));
  EXPECT_NEAR(first.EulerAngles().y, 30, 1e-3f);
  const Transform& second = props.Child(1).GetTransform();
  EXPECT_NEAR(second.Position().x, 2.5f, 1e-3f);  // -5 + 10 * 3 / 4
  EXPECT_NEAR(second.Position().z, 0, 1e-3f);     // -5 + 10 * 2 / 4

  spawner.Generate();  // replaces the container
  EXPECT_EQ(ground.ChildCount(), 1u);
}

TEST_F(AssetsSpawnerTest, ThinningByPercentageAndAnythingElseInTheWayLeaveThePlaceEmpty) {
  spawner._LimitCount = BoolReference(true);
  spawner._SpawnPercentageFrom100 = FloatReference(100);
  spawner.Generate();
  EXPECT_EQ(Copies(), 2u);
  spawner._SpawnPercentageFrom100 = FloatReference(0);
  spawner.Generate();
  EXPECT_EQ(Copies(), 0u);

  spawner._LimitCount = BoolReference(false);
  Entity& roof = t.Make("Roof");
  roof.GetTransform().SetPosition(Vector3(-5, 20, -5));
  roof.AddComponent<BoxCollider3D>()._Size = Vector3(1, 1, 1);
  t.Step();
  spawner.Generate();
  EXPECT_EQ(Copies(), 1u);  // the roof covers (0, 0)
}

class EasyAssetsSpawnerTest : public ::testing::Test {
 protected:
  EasyAssetsSpawnerTest() {
    rock.GetTransform().SetEulerAngles(Vector3(10, 20, 30));
    spawner._Assets = {Handle<Entity>(rock)};
    spawner._Size = 4;
    spawner.GetTransform().SetPosition(Vector3(100, 7, 100));
  }
  TestWorld t;
  Entity& rock = t->CreateEntityIn(t->TemplateStore(), "Rock");
  EasyAssetsSpawner3D& spawner = t.MakeWith<EasyAssetsSpawner3D>("Scatter");
};

TEST_F(EasyAssetsSpawnerTest, CopiesFallInTheSquareRoundTheOriginAndKeepTheirOwnTurnWithoutFlags) {
  spawner._MaxAssets = 20;
  spawner._RandomXRot = spawner._RandomYRot = spawner._RandomZRot = false;
  spawner.Generate();
  Entity& parent = *spawner.GetEntity().FindChild("Parent");
  ASSERT_EQ(parent.ChildCount(), 20u);
  for (size_t i = 0; i < parent.ChildCount(); ++i) {
    const Transform& copy = parent.Child(i).GetTransform();
    EXPECT_LE(std::fabs(copy.Position().x), 4.f);
    EXPECT_LE(std::fabs(copy.Position().z), 4.f);
    EXPECT_EQ(copy.Position().y, 0.f);
    EXPECT_LT(Math::Angle(copy.Rotation(), rock.GetTransform().Rotation()), 0.01f);
    EXPECT_GE(copy.LocalScale().x, 1.f);
    EXPECT_LE(copy.LocalScale().x, 2.f);
  }
}

TEST_F(EasyAssetsSpawnerTest, NoAssetsStillReplacesParentWithAnEmptyOne) {
  spawner._MaxAssets = 3;
  spawner.Generate();
  spawner._MaxAssets = 0;
  spawner.Generate();
  ASSERT_EQ(spawner.GetEntity().ChildCount(), 1u);
  EXPECT_EQ(spawner.GetEntity().Child(0).ChildCount(), 0u);
}

}  // namespace
}  // namespace Velmora
