// Drawing through OpenGL headless: the path tests and screenshots use, with a depth buffer that
// puts near things in front whatever order they come in, and blob shadows on the ground.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/render/render_fixture.h"
#include "velmora/host/render/blob_shadow.h"
#include "velmora/host/render/mesh_renderer.h"

namespace Velmora {
namespace {

using Testing::SameColor;

class DepthDrawingTest : public Testing::RenderTest {
 protected:
  MeshRenderer& Unlit(const std::string& name, std::shared_ptr<Mesh> mesh, Color color) {
    auto& filter = t.MakeWith<MeshFilter>(name);
    filter.mesh = std::move(mesh);
    auto& r = filter.GetEntity().AddComponent<MeshRenderer>();
    r.OwnMaterial().lit = false;
    r.OwnMaterial().color = color;
    return r;
  }
};

TEST_F(DepthDrawingTest, HeadlessDrawingGoesThroughOpenGLWithoutADisplay) {
  // The tests run with SDL's dummy video driver and no display server: Mesa draws through EGL.
  const char* choice = std::getenv("VELMORA_RENDERER");
  if (choice && std::string(choice) == "software") GTEST_SKIP() << "software drawing asked for";
  OrthographicCamera();
  Renderer& r = Draw();
  EXPECT_EQ(r.DrawingPath().rfind("OpenGL", 0), 0u) << r.DrawingPath();
  bool logged = false;
  for (const LogEntry& e : t->GetLog().Entries()) {
    logged = logged || e.text.rfind("drawing through OpenGL", 0) == 0;
  }
  EXPECT_TRUE(logged);
}

TEST_F(DepthDrawingTest, TheSoftwareFallbackDrawsTheSameSceneInPaintersOrder) {
  OrthographicCamera();
  Renderer& r = t->GetService<Renderer>();
  r.UseSoftwareDrawing();
  auto& near = Unlit("Near", Mesh::Cube(2), Color::Red());
  auto& far = Unlit("Far", Mesh::Cube(4), {0, 0, 1, 1});
  far.GetTransform().SetPosition({0, 0, 5});
  (void)near;
  Draw();
  EXPECT_EQ(r.DrawingPath(), "software");
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(100, 50)));       // the near cube, drawn last
  EXPECT_TRUE(SameColor({0, 0, 1, 1}, Pixel(100 + 15, 50)));  // the far one round it
}

TEST_F(DepthDrawingTest, ANearObjectCoversAFarOneDrawnAfterIt) {
  const char* choice = std::getenv("VELMORA_RENDERER");
  if (choice && std::string(choice) == "software") GTEST_SKIP() << "painter's order only";
  OrthographicCamera();  // 10 pixels per unit, looking along +z
  // A red cube one unit wide at z = 5, centred on pixel (75, 50).
  auto& cube = Unlit("Far", Mesh::Cube(1), Color::Red());
  cube.GetTransform().SetPosition({-2.5f, 0, 5});
  // A green slab reaching far away to the right: its farthest corner sorts it before the cube,
  // yet over the cube it is nearer (z below 1.2) or, moved back, farther (z above 10).
  struct Case {
    const char* what;
    float nearZ;
    Color expected;
  };
  const Case cases[] = {{"slab in front of the cube", 0, {0, 1, 0, 1}},
                        {"slab behind the cube", 10, Color::Red()}};
  auto slab = std::make_shared<Mesh>();
  slab->triangles = {0, 1, 2};
  Unlit("Near", slab, {0, 1, 0, 1});
  for (const Case& c : cases) {
    slab->vertices = {{-4, -4, c.nearZ}, {-4, 4, c.nearZ}, {100, 0, c.nearZ + 60}};
    Draw();
    EXPECT_TRUE(SameColor(c.expected, Pixel(75, 50))) << c.what;
    EXPECT_TRUE(SameColor(c.expected, Pixel(72, 47))) << c.what;
    EXPECT_TRUE(SameColor({0, 1, 0, 1}, Pixel(60, 70))) << c.what;  // the slab beside the cube
  }
}

TEST_F(DepthDrawingTest, ABlobShadowDarkensTheGroundUnderItsEntityAndFadesAsItRises) {
  Camera& camera = OrthographicCamera();
  camera.GetTransform().SetPosition({0, 10, 0});
  camera.GetTransform().SetRotation(Math::Euler(90, 0, 0));  // looking straight down
  Unlit("Ground", Mesh::Plane(40), Color::White());
  auto& shadow = t.MakeWith<BlobShadow>("Hero");
  shadow.radius = 2;
  shadow.opacity = 0.5f;
  Draw();
  const Color under = Pixel(100, 50);
  EXPECT_TRUE(SameColor({0.5f, 0.5f, 0.5f, 1}, under, 2.f / 255));
  EXPECT_TRUE(SameColor(Color::White(), Pixel(100 + 25, 50)));  // beyond the rim
  shadow.GetTransform().SetPosition({0, 2, 0});                 // half way to the fade height
  Draw();
  EXPECT_GT(Pixel(100, 50).r, under.r + 0.1f);
}

}  // namespace
}  // namespace Velmora
