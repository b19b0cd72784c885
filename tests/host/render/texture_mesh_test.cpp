// Textures and meshes built at run time: pixels read and written from the bottom-left, changes
// drawn after Apply, normals, and own copies that leave shared assets alone.
#include <gtest/gtest.h>

#include "host/render/render_fixture.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/render/sprite_renderer.h"

namespace Velmora {
namespace {

using Testing::SameColor;

TEST(TextureTest, PixelsCountFromTheBottomLeftAndStayInsideThePicture) {
  Texture t(4, 2, Color::Black());
  t.SetPixel(0, 0, Color::Red());     // bottom left
  t.SetPixel(3, 1, {0, 0, 1, 0.5f});  // top right
  t.SetPixel(9, 9, Color::White());   // outside: ignored
  EXPECT_EQ(t.GetPixel(0, 0), Color::Red());
  EXPECT_TRUE(SameColor({0, 0, 1, 0.5f}, t.GetPixel(3, 1)));  // 8 bits a channel
  EXPECT_EQ(t.GetPixel(-5, 0), Color::Red());                 // reads clamp to the edge
  EXPECT_EQ(t.GetPixel(3, 1).b, t.GetPixel(10, 10).b);
  // Image rows are stored top first: the top-right pixel is in the first row.
  EXPECT_EQ(t.TopDownRgba()[3 * 4 + 2], 255);
  EXPECT_TRUE(SameColor({0.5f, 0, 0, 1}, t.GetPixelBilinear(0.25f, 0.25f)));
}

class RunTimeAssetsTest : public Testing::RenderTest {};

TEST_F(RunTimeAssetsTest, TextureChangesAreDrawnAfterApply) {
  OrthographicCamera();
  auto texture = std::make_shared<Texture>(2, 2, Color::Red());
  auto& s = t.MakeWith<SpriteRenderer>("S");
  s.sprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, 0.2f);  // 10 units: the whole height
  Draw();
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(100, 50)));
  texture->Fill({0, 1, 0, 1});
  Draw();
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(100, 50)));  // not applied yet
  texture->Apply();
  Draw();
  EXPECT_TRUE(SameColor({0, 1, 0, 1}, Pixel(100, 50)));
}

TEST(MeshTest, RecalculatedNormalsPointOutOfAClosedShape) {
  auto cube = Mesh::Cube(2);
  cube->normals.clear();
  cube->RecalculateNormals();
  ASSERT_EQ(cube->normals.size(), cube->vertices.size());
  for (size_t i = 0; i < cube->vertices.size(); ++i) {
    EXPECT_GT(Math::Dot(cube->normals[i], cube->vertices[i]), 0.f) << i;
    EXPECT_NEAR(Math::Magnitude(cube->normals[i]), 1.f, 1e-5f);
  }
  EXPECT_EQ(cube->BoundsMin(), Vector3(-1, -1, -1));
  EXPECT_EQ(cube->BoundsMax(), Vector3(1, 1, 1));
}

TEST(MeshTest, OwnCopiesLeaveTheSharedMeshAndMaterialAlone) {
  Testing::TestWorld t;
  auto shared = Mesh::Cube();
  auto material = std::make_shared<Material>();
  auto& a = t.MakeWith<MeshFilter>("A");
  auto& b = t.MakeWith<MeshFilter>("B");
  a.mesh = b.mesh = shared;
  auto& ra = a.GetEntity().AddComponent<MeshRenderer>();
  auto& rb = b.GetEntity().AddComponent<MeshRenderer>();
  ra.material = rb.material = material;

  a.OwnMesh().vertices[0] = {9, 9, 9};
  ra.OwnMaterial().color = Color::Red();
  EXPECT_EQ(b.mesh, shared);
  EXPECT_NE(shared->vertices[0], Vector3(9, 9, 9));
  EXPECT_EQ(material->color, Color::White());
  Mesh& own = a.OwnMesh();  // the same copy the second time
  EXPECT_EQ(own.vertices[0], Vector3(9, 9, 9));
  a.mesh = shared;  // given a shared mesh again: the next change copies again
  a.OwnMesh().vertices[1] = {7, 7, 7};
  EXPECT_NE(shared->vertices[1], Vector3(7, 7, 7));
}

}  // namespace
}  // namespace Velmora
