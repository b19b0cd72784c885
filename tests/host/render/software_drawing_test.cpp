// The software fallback beside OpenGL: triangles that blend and triangles that do not, mixed in one
// run of a colour, keep their order; and a textured mesh without texture coordinates shows the
// texel at (0, 0) on both paths.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "host/render/render_fixture.h"
#include "velmora/host/render/mesh_renderer.h"

namespace Velmora {
namespace {

using Testing::SameColor;

class SoftwareDrawingTest : public Testing::RenderTest {
 protected:
  // One unlit mesh of the given triangles (corners with their colours), in a single draw batch.
  Mesh& Triangles(std::vector<Vector3> corners, std::vector<Color> colors) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = std::move(corners);
    mesh->colors = std::move(colors);
    for (int i = 0; i < static_cast<int>(mesh->vertices.size()); ++i) mesh->triangles.push_back(i);
    auto& filter = t.MakeWith<MeshFilter>("Mesh");
    filter.mesh = mesh;
    auto& r = filter.GetEntity().AddComponent<MeshRenderer>();
    r.OwnMaterial().lit = false;
    material_ = &r.OwnMaterial();
    return *mesh;
  }

  // Both paths, where OpenGL can be had.
  std::vector<bool> Paths() {
    const char* choice = std::getenv("VELMORA_RENDERER");
    if (choice && std::string(choice) == "software") return {true};
    return {false, true};
  }

  Material* material_ = nullptr;
};

TEST_F(SoftwareDrawingTest, OpaqueAndSeeThroughTrianglesOfOneColourRunKeepTheirOrder) {
  OrthographicCamera();  // 10 pixels a unit, looking along +z
  Renderer& r = t->GetService<Renderer>();
  r.UseSoftwareDrawing();
  // Back to front, all at one depth (so one run, in the order given): an opaque red square, a
  // half see-through blue one over its right half, and an opaque green one over the middle.
  const Color red = Color::Red(), blue{0, 0, 1, 0.5f}, green{0, 1, 0, 1};
  auto square = [](float x0, float x1, float y0, float y1) {
    return std::vector<Vector3>{{x0, y0, 0}, {x0, y1, 0}, {x1, y1, 0},
                                {x0, y0, 0}, {x1, y1, 0}, {x1, y0, 0}};
  };
  std::vector<Vector3> corners;
  std::vector<Color> colors;
  for (auto [shape, color] : {std::pair{square(-8, 8, -4, 4), red},
                              {square(0, 8, -4, 4), blue},
                              {square(-1, 1, -1, 1), green}}) {
    corners.insert(corners.end(), shape.begin(), shape.end());
    colors.insert(colors.end(), shape.size(), color);
  }
  Triangles(corners, colors);
  Draw();
  EXPECT_EQ(r.DrawingPath(), "software");
  EXPECT_TRUE(SameColor(red, Pixel(40, 50)));
  EXPECT_TRUE(SameColor({0.5f, 0, 0.5f, 1}, Pixel(160, 50), 2.5f / 255));  // blue over red
  EXPECT_TRUE(SameColor(green, Pixel(100, 50)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(100, 95)));
}

TEST_F(SoftwareDrawingTest, ATexturedMeshWithoutTextureCoordinatesShowsTheCornerTexel) {
  OrthographicCamera();
  // Green at (0, 0), the bottom-left texel; red everywhere else.
  auto texture = std::make_shared<Texture>(4, 4, Color::Red());
  texture->SetPixel(0, 0, {0, 1, 0, 1});
  Triangles({{-20, -10, 0}, {0, 20, 0}, {20, -10, 0}}, {});
  material_->mainTexture = texture;
  for (bool software : Paths()) {
    Renderer& r = t->GetService<Renderer>();
    if (software) r.UseSoftwareDrawing();
    Draw();
    EXPECT_EQ(r.DrawingPath() == "software", software);
    for (auto [x, y] : {std::pair{100, 50}, {5, 5}, {195, 5}, {100, 95}}) {
      EXPECT_TRUE(SameColor({0, 1, 0, 1}, Pixel(x, y))) << r.DrawingPath() << " " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace Velmora
