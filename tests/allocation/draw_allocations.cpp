// Drawing a frame like the last makes no heap allocation: a scene of every kind of drawing (lit
// meshes, a sprite, a stretched and a tiled line, particles, interface text with a shadow, a
// sliced and a filled image), drawn again and again through the software fallback. Only the
// drawing is counted, not the frame's other work. (SDL itself allocates for see-through plain
// triangles, so the scene has none; the OpenGL path is counted by bench/render_frame_bench beside
// raw OpenGL, as Mesa allocates on every draw call.)
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "support/allocation_counter.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/render/light.h"
#include "velmora/host/render/line_renderer.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/render/particle_emitter.h"
#include "velmora/host/render/renderer.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/screen/screen.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/shadow.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

using VelmoraBench::AllocationCounter;

void AddSolid(Testing::TestWorld& t, std::shared_ptr<Mesh> mesh, Color color, Vector3 position) {
  auto& filter = t.MakeWith<MeshFilter>("Solid");
  filter.mesh = std::move(mesh);
  filter.GetTransform().SetPosition(position);
  filter.GetEntity().AddComponent<MeshRenderer>().OwnMaterial().color = color;
}

// Red and blue halves, repeated along the tiled line.
std::shared_ptr<Material> Stripes() {
  auto texture = std::make_shared<Texture>(4, 1, Color::Red());
  texture->SetPixel(2, 0, {0, 0, 1, 1});
  texture->SetPixel(3, 0, {0, 0, 1, 1});
  auto material = std::make_shared<Material>();
  material->mainTexture = texture;
  return material;
}

void BuildScene(Testing::TestWorld& t) {
  Camera& camera = t.MakeWith<Camera>("Main Camera");
  camera.GetEntity().SetTag("MainCamera");
  camera.GetTransform().SetPosition({0, 3, -8});
  camera.GetTransform().LookAt({0, 0.6f, 0});
  t.MakeWith<Light>("Sun").GetTransform().SetEulerAngles({35, 40, 0});

  AddSolid(t, Mesh::Plane(14), {0.35f, 0.55f, 0.35f, 1}, {0, 0, 0});
  AddSolid(t, Mesh::Sphere(1, 24, 16), {0.95f, 0.45f, 0.2f, 1}, {-2, 1, 0.5f});
  AddSolid(t, Mesh::Cube(1.4f), {0.3f, 0.5f, 0.95f, 1}, {2.2f, 0.7f, 1});

  auto coin = std::make_shared<Texture>(16, 16, Color{1, 0.8f, 0.2f, 1});
  coin->SetPixel(0, 0, Color::Clear());
  auto& sprite = t.MakeWith<SpriteRenderer>("Coin");
  sprite.sprite = Sprite::Create(coin, {}, {0.5f, 0.5f}, 16);
  sprite.GetTransform().SetPosition({0, 1.4f, -1});

  auto& path = t.MakeWith<LineRenderer>("Path");
  path.SetPositions({{-5, 0.02f, -3}, {-2.5f, 0.02f, -1.6f}, {0, 0.02f, -3}, {2.5f, 0.02f, -1.5f}});
  path.startWidth = path.endWidth = 0.18f;
  path.startColor = {1, 0.25f, 0.3f, 1};
  auto& rail = t.MakeWith<LineRenderer>("Rail");
  rail.SetPositions({{-4, 0.05f, 2}, {4, 0.05f, 2.5f}});
  rail.material = Stripes();
  rail.textureMode = LineTextureMode::Tile;

  auto& sparks = t.MakeWith<ParticleEmitter>("Sparks");
  sparks.GetTransform().SetPosition({0, 1.9f, -1});
  sparks.seed = 7;
  sparks.emissionRate = 30;
  sparks.lifetime = 1.2f;
  sparks.startSize = 0.12f;

  Entity& canvas = t.MakeWith<Canvas>("Canvas").GetEntity();
  Entity& title = t.Make("Title", &canvas);
  title.AddComponent<RectTransform>().size = {300, 40};
  title.GetTransform().SetPosition({160, 90, 0});
  Text& label = title.AddComponent<Text>();
  label.text = "Drawn again";
  label.font = Resources::Load<Font>("OpenSans-ExtraBoldItalic");
  label.fontSize = 24;
  title.AddComponent<Shadow>().effectDistance = {2, -2};
  auto panel = std::make_shared<Texture>(16, 16, Color{0.9f, 0.9f, 0.95f, 1});
  for (int y = 2; y < 14; ++y) {
    for (int x = 2; x < 14; ++x) panel->SetPixel(x, y, {0.1f, 0.1f, 0.12f, 0.85f});
  }
  Entity& frame = t.Make("Panel", &canvas);
  frame.AddComponent<RectTransform>().size = {200, 30};
  frame.GetTransform().SetPosition({110, 30, 0});
  Image& sliced = frame.AddComponent<Image>();
  sliced.sprite = Sprite::Create(panel, {}, {0.5f, 0.5f}, 100, {6, 6, 6, 6});
  sliced.type = ImageType::Sliced;
  Entity& bar = t.Make("Bar", &frame);
  bar.AddComponent<RectTransform>().size = {180, 12};
  bar.GetTransform().SetPosition({110, 30, 0});
  Image& fill = bar.AddComponent<Image>();
  fill.type = ImageType::Filled;
  fill.fillAmount = 0.7f;
  fill.color = {0.85f, 0.15f, 0.2f, 1};
}

TEST(DrawAllocationsTest, DrawingAFrameLikeTheLastAllocatesNothingInSoftware) {
  if (!AllocationCounter::Works()) GTEST_SKIP() << "the sanitizer owns malloc here";
  Testing::TestWorld t;
  t->GetService<Screen>().SetResolution(320, 180, false);
  BuildScene(t);
  Renderer& renderer = t->GetService<Renderer>();
  renderer.UseSoftwareDrawing();
  renderer.SetDrawing(false);
  // Two seconds: the sparks are up and dying as fast as they come, and the drawing's buffers
  // have grown to the most the scene needs.
  for (int frame = 0; frame < 120; ++frame) {
    t.Step();
    renderer.Draw();
  }

  const bool trace = std::getenv("VELMORA_TRACE_ALLOCATIONS") != nullptr;
  AllocationCounter::SetTracing(trace);
  std::string allocating;
  for (int frame = 0; frame < 60; ++frame) {
    t.Step();
    if (trace) std::fprintf(stderr, "==== frame %d\n", frame);
    AllocationCounter::Start();
    renderer.Draw();
    const long long made = AllocationCounter::Stop();
    if (made) allocating += std::to_string(frame) + ": " + std::to_string(made) + "\n";
  }
  AllocationCounter::SetTracing(false);
  EXPECT_EQ(allocating, "");
  EXPECT_EQ(renderer.DrawingPath(), "software");
  EXPECT_GT(renderer.LastTriangleCount(), 300u);
  EXPECT_EQ(t.Faults().size(), 0u);
}

}  // namespace
}  // namespace Velmora
