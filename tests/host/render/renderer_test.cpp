// The renderer's world drawing: sprites, meshes, lines and particles, read back as pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "host/render/render_fixture.h"
#include "velmora/host/render/light.h"
#include "velmora/host/render/line_renderer.h"
#include "velmora/host/render/mesh_renderer.h"
#include "velmora/host/render/particle_emitter.h"
#include "velmora/host/render/sorting_layers.h"
#include "velmora/host/render/sprite_renderer.h"
#include "velmora/host/resources/resource_files.h"
#include "velmora/host/screen/screen.h"

namespace Velmora {
namespace {

using Testing::SameColor;

// Adds a coloured square to the headless world, so that a test can place shapes and read exact
// pixels. With the default orthographic camera ten pixels make one unit, and world (0, 0) falls at
// pixel (100, 50).
class RendererTest : public Testing::RenderTest {
 protected:
  // A sprite of one unit (10 pixels at 10 pixels per unit) in one colour.
  SpriteRenderer& Square(const std::string& name, Color color, Vector3 position) {
    auto& r = t.MakeWith<SpriteRenderer>(name);
    // The white texture lets the tint set below reach the screen unchanged.
    r.sprite =
        Sprite::Create(std::make_shared<Texture>(10, 10, Color::White()), {}, {0.5f, 0.5f}, 10);
    r.color = color;
    r.GetTransform().SetPosition(position);
    return r;
  }
};

TEST_F(RendererTest, WithoutACameraOnlyTheClearColourIsDrawn) {
  Square("S", Color::Red(), {0, 0, 0});
  Renderer& r = t->GetService<Renderer>();
  r.clearColor = {0, 0, 1, 1};
  t.Step();
  EXPECT_TRUE(SameColor({0, 0, 1, 1}, Pixel(100, 50)));
  // The square is enabled, yet without a camera no triangle is drawn for it.
  EXPECT_EQ(r.LastTriangleCount(), 0u);
}

TEST_F(RendererTest, ASpriteCoversItsSizeAroundItsPivotThroughAnOrthographicCamera) {
  OrthographicCamera(5, {0, 0, 0, 1});   // 10 pixels per unit on a 100-pixel-high screen
  Square("S", Color::Red(), {2, 1, 0});  // centre at pixel (120, 60), 10 pixels wide
  Draw();
  // The square covers x 115 to 125 and y 55 to 65. (116, 56) tests a corner just inside, while 127
  // and 67 lie two pixels outside.
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(120, 60)));
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(116, 56)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(127, 60)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(120, 67)));
}

// A landscape scene on an upright screen: drawn in the band across the middle, through the
// band's own size, with black bars above and below that nothing of the world reaches.
TEST_F(RendererTest, ALetterboxedSceneDrawsInItsBandAndLeavesTheBarsBlack) {
  Screen& screen = t->GetService<Screen>();
  screen.SetOrientations(Orientations::Landscape);
  screen.SetWindowSize(90, 160);  // the band: 90 x 51 from row 54
  ASSERT_EQ(screen.Viewport(), Rect(0, 54, 90, 51));
  OrthographicCamera(2.55f, {0, 0, 1, 1});  // 10 pixels per unit across the band's 51 rows
  Square("Tall", Color::Red(), {0, 0, 0}).GetTransform().SetLocalScale({1, 20, 1});
  Renderer& renderer = Draw();
  EXPECT_EQ(renderer.Frame().width, 90);
  EXPECT_EQ(renderer.Frame().height, 160);
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(45, 80)));    // the band's middle
  EXPECT_TRUE(SameColor({0, 0, 1, 1}, Pixel(10, 80)));    // the camera's background in it
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(45, 20)));  // the square runs on, the bar stays
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(45, 140)));
  renderer.UseSoftwareDrawing();  // the fallback draws the same band
  Draw();
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(45, 80)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(45, 20)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(45, 140)));
}

TEST_F(RendererTest, SortingLayerThenOrderThenDistanceDecideWhatIsInFront) {
  // The layer list is shared by the whole process, so the test puts a plain one back at the end.
  SortingLayers::Define({"Back", "Default", "Front"});
  OrthographicCamera();
  struct Case {
    const char* what;
    const char* layerA;
    int orderA;
    float zA;
    const char* layerB;
    int orderB;
    float zB;
    bool aInFront;
  };
  // The camera stands at z = -10, so in the third row A at z = 1 is 11 away and B at z = -1 only
  // 9, which puts B in front. In the last row both squares count as Default, so order 3 beats 2.
  const Case cases[] = {
      {"later layer wins over order", "Front", -5, 0, "Default", 9, 0, true},
      {"higher order wins in a layer", "Default", 2, 0, "Default", 1, 0, true},
      {"same order: nearer wins", "Default", 0, 1, "Default", 0, -1, false},
      {"unknown layer sorts as Default", "Nowhere", 3, 0, "Default", 2, 0, true},
  };
  for (const Case& c : cases) {
    auto& a = Square("A", Color::Red(), {0, 0, c.zA});
    auto& b = Square("B", {0, 1, 0, 1}, {0, 0, c.zB});
    a.sortingLayerName = c.layerA;
    a.sortingOrder = c.orderA;
    b.sortingLayerName = c.layerB;
    b.sortingOrder = c.orderB;
    Draw();
    EXPECT_TRUE(SameColor(c.aInFront ? Color::Red() : Color{0, 1, 0, 1}, Pixel(100, 50))) << c.what;
    // Removed at once so that the next row's pair is drawn alone.
    t->DestroyImmediate(a.GetEntity());
    t->DestroyImmediate(b.GetEntity());
  }
  SortingLayers::Define({"Default"});
}

TEST_F(RendererTest, FlipMirrorsTheSpriteAboutItsPivot) {
  OrthographicCamera();
  // Left half red, right half green.
  auto texture = std::make_shared<Texture>(10, 10, Color::Red());
  for (int y = 0; y < 10; ++y) {
    for (int x = 5; x < 10; ++x) texture->SetPixel(x, y, {0, 1, 0, 1});
  }
  auto& s = t.MakeWith<SpriteRenderer>("S");
  s.sprite = Sprite::Create(texture, {}, {0.5f, 0.5f}, 10);
  Draw();
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(97, 50)));
  // The pivot is the middle, so flipping swaps the halves within the same 95 to 105 pixels: 97
  // turns green and 103 red.
  s.flipX = true;
  Draw();
  EXPECT_TRUE(SameColor({0, 1, 0, 1}, Pixel(97, 50)));
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(103, 50)));
}

TEST_F(RendererTest, DisabledSpritesAndTransparentColoursDrawNothing) {
  OrthographicCamera();
  auto& s = Square("S", Color::Red(), {0, 0, 0});
  s.SetEnabled(false);
  Draw();
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(100, 50)));
  s.SetEnabled(true);
  s.color = {1, 0, 0, 0.5f};
  Draw();
  // Half-opaque red over black gives 1 * 0.5 + 0 * 0.5 = 0.5, while the frame itself stays opaque.
  // The wider tolerance allows for rounding in the blend.
  EXPECT_TRUE(SameColor({0.5f, 0, 0, 1}, Pixel(100, 50), 3.f / 255));
}

TEST_F(RendererTest, ALitMeshIsBrighterWhereItFacesTheLight) {
  Camera& camera = OrthographicCamera();
  camera._Orthographic = false;
  camera._FieldOfView = 60;
  auto& filter = t.MakeWith<MeshFilter>("Ball");
  filter.mesh = Mesh::Sphere(2.f, 32, 24);
  auto& renderer = filter.GetEntity().AddComponent<MeshRenderer>();
  renderer.OwnMaterial().color = Color::White();
  // The light comes from the right and the front: it travels towards -x and +z.
  auto& light = t.MakeWith<Light>("Sun");
  light.GetTransform().SetRotation(Math::LookRotation({-1, 0, 1}));
  Draw();
  // The ball is about 18 pixels in radius: its right-front faces the light, its left edge
  // gets only the ambient share, and the middle lies between.
  const Color lit = Pixel(112, 50), middle = Pixel(100, 50), dark = Pixel(83, 50);
  // Pixel 112 is 12 right of the centre; 12 / 18 puts the surface normal about 42 degrees to the
  // right, close to the light's 45. At 83 the normal points away from the light, which leaves the
  // ambient 0.35.
  EXPECT_GT(lit.r, 0.95f);
  EXPECT_NEAR(dark.r, 0.35f, 0.03f);
  EXPECT_GT(middle.r, dark.r + 0.2f);
  EXPECT_LT(middle.r, lit.r - 0.1f);
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(5, 5)));
}

TEST_F(RendererTest, MeshBackFacesAreNotDrawnAndTheNearPlaneClips) {
  Camera& camera = OrthographicCamera();
  camera._Orthographic = false;
  auto& filter = t.MakeWith<MeshFilter>("Wall");
  auto mesh = std::make_shared<Mesh>();
  // One triangle facing the camera (clockwise as seen from -z) covering the centre.
  mesh->vertices = {{-3, -3, 0}, {0, 3, 0}, {3, -3, 0}};
  mesh->triangles = {0, 1, 2};
  filter.mesh = mesh;
  auto& r = filter.GetEntity().AddComponent<MeshRenderer>();
  r.OwnMaterial().lit = false;
  Draw();
  EXPECT_TRUE(SameColor(Color::White(), Pixel(100, 50)));
  // Swapping two indices reverses the winding, so the same triangle shows the camera its back.
  mesh->triangles = {0, 2, 1};  // now facing away
  Draw();
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(100, 50)));
  // A floor running from behind the camera to far in front still draws its visible part.
  mesh->vertices = {{-50, -1, -20}, {-50, -1, 50}, {50, -1, 50}, {50, -1, -20}};
  // The camera at z = -10 lies between the floor's ends at -20 and 50, so two corners are behind
  // it. Without clipping, the divide by depth would throw those corners to the wrong side of the
  // view.
  mesh->triangles = {0, 1, 2, 0, 2, 3};
  Draw();
  // The camera looks level, so the horizon is at y = 50 and the floor one unit below shows only
  // under it.
  EXPECT_TRUE(SameColor(Color::White(), Pixel(100, 20)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(100, 80)));
}

TEST_F(RendererTest, ASkinnedMeshRendererDrawsTheMeshItHolds) {
  Camera& camera = OrthographicCamera();
  camera._Orthographic = false;
  auto& body = t.MakeWith<SkinnedMeshRenderer>("Body");
  // No MeshFilter is needed here, since this renderer holds its mesh itself.
  body.sharedMesh = Mesh::Cube(2);
  body.OwnMaterial().color = Color::Red();
  body.OwnMaterial().lit = false;
  Draw();
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(100, 50)));
}

TEST_F(RendererTest, ALineIsABandOfItsWidthAlongItsPoints) {
  OrthographicCamera();
  auto& line = t.MakeWith<LineRenderer>("Line");
  line.SetPositions({{-5, 0, 0}, {5, 0, 0}, {5, 4, 0}});
  line.startWidth = line.endWidth = 1;  // 10 pixels
  line.startColor = line.endColor = {0, 1, 0, 1};
  Draw();
  // A width of 10 pixels around y = 50 covers 45 to 55, so 53 and 46 are on the band and 57 is off
  // it.
  EXPECT_TRUE(SameColor({0, 1, 0, 1}, Pixel(80, 53)));
  EXPECT_TRUE(SameColor({0, 1, 0, 1}, Pixel(80, 46)));
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(80, 57)));
  EXPECT_TRUE(SameColor({0, 1, 0, 1}, Pixel(150, 80)));  // the vertical leg
  // With no points left nothing is drawn, and even index 0 is out of range.
  line.SetPositionCount(0);
  Draw();
  EXPECT_TRUE(SameColor(Color::Black(), Pixel(80, 50)));
  EXPECT_THROW(line.SetPosition(0, {}), IndexOutOfRange);
}

TEST_F(RendererTest, TiledLinesRepeatTheTextureOncePerUnit) {
  OrthographicCamera();
  // Red on the left half of the texture, blue on the right.
  auto texture = std::make_shared<Texture>(4, 1, Color::Red());
  texture->SetPixel(2, 0, {0, 0, 1, 1});
  texture->SetPixel(3, 0, {0, 0, 1, 1});
  auto& line = t.MakeWith<LineRenderer>("Line");
  line.SetPositions({{-5, 0, 0}, {5, 0, 0}});
  line.startWidth = line.endWidth = 1;
  line.material = std::make_shared<Material>();
  line.material->mainTexture = texture;
  line.textureMode = LineTextureMode::Tile;
  Draw();
  // Each unit is 10 pixels: red for its first half, blue for its second.
  for (int unit = 0; unit < 10; ++unit) {
    EXPECT_GT(Pixel(unit * 10 + 52, 50).r, 0.9f) << unit;
    EXPECT_GT(Pixel(unit * 10 + 57, 50).b, 0.9f) << unit;
  }
  line.textureMode = LineTextureMode::Stretch;
  Draw();
  // Stretched, one copy of the texture spans x = 50 to 150 and changes colour at 100.
  EXPECT_GT(Pixel(70, 50).r, 0.9f);
  EXPECT_GT(Pixel(130, 50).b, 0.9f);
}

TEST_F(RendererTest, ParticlesAreEmittedLiveTheirLifetimeAndAreDrawn) {
  OrthographicCamera();
  auto& e = t.MakeWith<ParticleEmitter>("Sparks");
  EXPECT_TRUE(e.IsPlaying());  // it plays from its creation
  // Stops the emission that began at creation, so that the counts below come from Emit alone.
  e.Stop(true);
  e.speed = 0;
  e.lifetime = 0.5f;
  e.startSize = e.endSize = 2;
  e.startColor = e.endColor = Color::Red();
  e.Emit(3);
  EXPECT_EQ(e.ParticleCount(), 3);
  Draw();
  EXPECT_GT(Pixel(100, 50).r, 0.9f);
  // Two steps of 0.3 make 0.6 seconds, past the 0.5 second lifetime.
  t.StepWith(0.3f, 2);
  EXPECT_EQ(e.ParticleCount(), 0);
  EXPECT_FALSE(e.IsAlive());

  e.emissionRate = 10;
  e.loop = false;
  e.duration = 1;
  e.Play();
  // Half a second at 10 a second gives 5 particles. Ten more steps bring the time to 1.5 seconds,
  // past the duration of 1, and without looping the emitter stops.
  t.StepWith(0.1f, 5);
  EXPECT_EQ(e.ParticleCount(), 5);
  t.StepWith(0.1f, 10);
  EXPECT_FALSE(e.IsPlaying());
}

TEST_F(RendererTest, ARendererMadeLaterDrawsWhatWasAlreadyEnabled) {
  OrthographicCamera();
  Square("Early", Color::Red(), {0, 0, 0});  // no renderer yet: the world pays nothing
  // FindService only looks, while the GetService call inside Draw creates the renderer, which then
  // has to pick up the sprite enabled before it existed.
  EXPECT_EQ(t->FindService<Renderer>(), nullptr);
  Draw();
  EXPECT_TRUE(SameColor(Color::Red(), Pixel(100, 50)));
}

// Counts the visibility hooks of its entity.
struct SeenProbe : Component {
  VELMORA_OBJECT(SeenProbe, Component)
  int shown = 0, hidden = 0;
  void OnBecameVisible() override { ++shown; }
  void OnBecameInvisible() override { ++hidden; }
};

TEST_F(RendererTest, RenderersTellTheirEntityWhenTheyBecomeVisible) {
  OrthographicCamera();
  auto& s = Square("S", Color::Red(), {0, 0, 0});
  auto& probe = s.GetEntity().AddComponent<SeenProbe>();
  t.Step();
  EXPECT_EQ(probe.shown, 1);
  // The view reaches 10 units to each side of the centre, so x = 100 is well outside it.
  s.GetTransform().SetPosition({100, 0, 0});  // far off to the side
  t.Step();
  EXPECT_EQ(probe.hidden, 1);
}

TEST_F(RendererTest, ScreenshotsAreWrittenAsPng) {
  OrthographicCamera();
  Square("S", Color::Red(), {0, 0, 0});
  Renderer& r = t->GetService<Renderer>();
  // No frame has been drawn yet, so there is nothing to save and the call throws.
  EXPECT_THROW(r.SaveScreenshot(::testing::TempDir() + "/none.png"), Fault);
  t.Step();
  const std::string path =
      ::testing::TempDir() + "/velmora-shot-" + std::to_string(getpid()) + ".png";
  r.SaveScreenshot(path);
  const auto picture = ResourceFiles::ReadPicture(path);
  // ASSERT ends the test on a wrong size, before pixels are read at fixed positions.
  ASSERT_EQ(picture->Width(), 200);
  ASSERT_EQ(picture->Height(), 100);
  EXPECT_TRUE(SameColor(Color::Red(), picture->GetPixel(100, 50)));
  EXPECT_TRUE(SameColor(Color::Black(), picture->GetPixel(10, 10)));
  EXPECT_THROW(r.SaveScreenshot("/no/such/folder/shot.png"), Fault);
  std::remove(path.c_str());
}

}  // namespace
}  // namespace Velmora
