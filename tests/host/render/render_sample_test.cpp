// The sample frame of the README: a sprite, a lit mesh through a perspective camera, a line,
// particles and interface text, drawn headless. With VELMORA_SAMPLE_SCREENSHOT set to a path the
// frame is also saved there (docs/screenshots/render-sample.png is made this way).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/render/render_fixture.h"
#include "velmora/host/render/light.h"
#include "velmora/host/render/line_renderer.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/render/particle_emitter.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/resources/resources.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"
#include "velmora/host/ui/shadow.h"
#include "velmora/host/ui/text.h"

namespace Velmora {
namespace {

// A gold coin with a darker rim, drawn in code.
std::shared_ptr<Sprite> Coin() {
  constexpr int kSize = 64;
  auto texture = std::make_shared<Texture>(kSize, kSize);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // The half pixel measures from pixel centres, so the disc is symmetric about the point
      // between pixels 31 and 32.
      const float dx = x + 0.5f - kSize / 2.f, dy = y + 0.5f - kSize / 2.f;
      const float r = std::sqrt(dx * dx + dy * dy) / (kSize / 2.f);
      // Corner pixels lie outside the disc, such as (0, 0) at about 1.39 radii, and keep the
      // colour the texture started with.
      if (r > 1) continue;
      texture->SetPixel(x, y, r > 0.82f ? Color{0.7f, 0.45f, 0.05f, 1} : Color{1.f, 0.8f, 0.2f, 1});
    }
  }
  // At 64 pixels per unit the 64-pixel picture is one unit wide.
  return Sprite::Create(texture, {}, {0.5f, 0.5f}, 64);
}

MeshRenderer& Solid(Testing::TestWorld& t, const char* name, std::shared_ptr<Mesh> mesh,
                    Color color, Vector3 position) {
  // The filter holds the mesh and the renderer beside it on the same entity draws it, so both are
  // needed.
  auto& filter = t.MakeWith<MeshFilter>(name);
  filter.mesh = std::move(mesh);
  filter.GetTransform().SetPosition(position);
  auto& renderer = filter.GetEntity().AddComponent<MeshRenderer>();
  renderer.OwnMaterial().color = color;
  return renderer;
}

class RenderSampleTest : public Testing::RenderTest {
 protected:
  // The interface positions in the scene are pixels of this larger screen, which replaces the 200
  // x 100 one of the base fixture.
  void SetUp() override { t->GetService<Screen>().SetResolution(960, 540, false); }
};

TEST_F(RenderSampleTest, DrawsTheSampleScene) {
  Camera& camera = t.MakeWith<Camera>("Main Camera");
  camera.GetEntity().SetTag("MainCamera");
  camera.GetTransform().SetPosition({0, 3, -8});
  // LookAt turns the camera from where it stands, so the position has to be set first.
  camera.GetTransform().LookAt({0, 0.6f, 0});
  camera._BackgroundColor = {0.11f, 0.14f, 0.22f, 1};
  auto& sun = t.MakeWith<Light>("Sun");
  // Pitch 35 and yaw 40 send the light along about (0.53, -0.57, 0.63): to the right, down and
  // away from the camera.
  sun.GetTransform().SetEulerAngles({35, 40, 0});

  Solid(t, "Ground", Mesh::Plane(14), {0.35f, 0.55f, 0.35f, 1}, {0, 0, 0});
  Solid(t, "Ball", Mesh::Sphere(1, 40, 28), {0.95f, 0.45f, 0.2f, 1}, {-2, 1, 0.5f});
  MeshRenderer& box = Solid(t, "Box", Mesh::Cube(1.4f), {0.3f, 0.5f, 0.95f, 1}, {2.2f, 0.7f, 1});
  box.GetTransform().SetEulerAngles({0, 35, 0});

  auto& coin = t.MakeWith<SpriteRenderer>("Coin");
  coin.sprite = Coin();
  coin.GetTransform().SetPosition({0, 1.4f, -1});

  auto& path = t.MakeWith<LineRenderer>("Path");
  // The points lie 0.02 above the ground plane so that the ground does not hide the line.
  path.SetPositions({{-5, 0.02f, -3},
                     {-2.5f, 0.02f, -1.6f},
                     {0, 0.02f, -3},
                     {2.5f, 0.02f, -1.5f},
                     {5, 0.02f, -2.6f}});
  path.startWidth = path.endWidth = 0.18f;
  path.startColor = {1, 0.25f, 0.3f, 1};
  path.endColor = {1, 0.9f, 0.3f, 1};

  auto& sparks = t.MakeWith<ParticleEmitter>("Sparks");
  sparks.GetTransform().SetPosition({0, 1.9f, -1});
  // A pitch of -90 turns the emitter's forward axis straight up, starting from the coin's top edge
  // at 1.4 + 0.5.
  sparks.GetTransform().SetEulerAngles({-90, 0, 0});
  // A fixed seed keeps the spray the same from run to run.
  sparks.seed = 7;
  sparks.speed = 1.2f;
  sparks.spreadAngle = 40;
  sparks.emissionRate = 30;
  sparks.lifetime = 1.2f;
  sparks.startSize = 0.12f;
  sparks.endSize = 0.03f;
  sparks.startColor = {1, 0.95f, 0.6f, 1};
  sparks.endColor = {1, 0.6f, 0.2f, 0};

  Entity& canvas = t.MakeWith<Canvas>("Canvas").GetEntity();
  Entity& title = t.Make("Title", &canvas);
  title.AddComponent<RectTransform>().size = {900, 60};
  title.GetTransform().SetPosition({480, 500, 0});
  Text& label = title.AddComponent<Text>();
  label.text = "Velmora: drawn headless";
  label.font = Resources::Load<Font>("OpenSans-ExtraBoldItalic");
  label.fontSize = 40;
  label.color = Color::White();
  label.alignment = TextAnchor::MiddleLeft;
  auto& shadow = title.AddComponent<Shadow>();
  shadow.effectDistance = {3, -3};
  // A nine-sliced panel behind the health bar: a 16-pixel picture with 6-pixel borders.
  auto panelTexture = std::make_shared<Texture>(16, 16, Color{0.9f, 0.9f, 0.95f, 1});
  // Leaves a light frame two pixels wide inside the 6-pixel borders, so stretching the middle
  // slices does not thicken it.
  for (int y = 2; y < 14; ++y) {
    for (int x = 2; x < 14; ++x) panelTexture->SetPixel(x, y, {0.1f, 0.1f, 0.12f, 0.85f});
  }
  Entity& panel = t.Make("Panel", &canvas);
  panel.AddComponent<RectTransform>().size = {280, 50};
  panel.GetTransform().SetPosition({170, 40, 0});
  Image& frame = panel.AddComponent<Image>();
  frame.sprite = Sprite::Create(panelTexture, {}, {0.5f, 0.5f}, 100, {6, 6, 6, 6});
  frame.type = ImageType::Sliced;
  Entity& bar = t.Make("Health", &panel);
  bar.AddComponent<RectTransform>().size = {240, 18};
  // SetPosition takes world coordinates even under a parent, so the bar repeats the panel's own
  // centre.
  bar.GetTransform().SetPosition({170, 40, 0});
  Image& fill = bar.AddComponent<Image>();
  fill.type = ImageType::Filled;
  fill.fillAmount = 0.7f;
  fill.color = {0.85f, 0.15f, 0.2f, 1};

  // The renderer exists only once it is asked for, so it is fetched before the steps that should
  // draw.
  Renderer& renderer = t->GetService<Renderer>();
  t.StepWith(0.1f, 10);  // one second: the sparks are up

  auto at = [&](Vector3 world) {
    const Vector3 s = camera.WorldToScreenPoint(world);
    return renderer.PixelAt(static_cast<int>(s.x), static_cast<int>(s.y));
  };
  const Color coinCentre = at({0, 1.4f, -1});
  EXPECT_GT(coinCentre.r, 0.9f);
  EXPECT_GT(coinCentre.g, 0.7f);
  // The sun shines from above on the left: the ball's upper left is lit, its right side in shade.
  const Color lit = at({-2.5f, 1.4f, -0.1f}), shade = at({-1.05f, 0.9f, 0.6f});
  // Comparing the two sides with each other keeps the check free of the exact ambient share.
  EXPECT_GT(lit.r, shade.r + 0.2f);
  EXPECT_GT(at({-5 + 0.2f, 0.02f, -3 + 0.12f}).r, 0.8f);  // the line's red start
  // The bar spans x = 50 to 290, and 70 % of 240 is 168, so the fill ends at 218: 170 is inside it
  // and 280 past it.
  EXPECT_GT(renderer.PixelAt(170, 40).r, 0.8f);           // the health bar, 70 % full
  EXPECT_LT(renderer.PixelAt(280, 40).r, 0.5f);
  // The panel starts at x = 30, so this pixel is one in from the left edge, within the two-pixel
  // frame.
  EXPECT_GT(renderer.PixelAt(31, 20).b, 0.9f);  // the panel's light frame
  EXPECT_EQ(t.Faults().size(), 0u);

  // The process id keeps test processes running at the same time from writing the same file.
  const std::string saved =
      ::testing::TempDir() + "/render-sample-" + std::to_string(getpid()) + ".png";
  renderer.SaveScreenshot(saved);
  std::remove(saved.c_str());
  if (const char* wanted = std::getenv("VELMORA_SAMPLE_SCREENSHOT"))
    renderer.SaveScreenshot(wanted);
}

}  // namespace
}  // namespace Velmora
