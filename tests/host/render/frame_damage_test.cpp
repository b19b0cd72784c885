// Drawing only what changed: the damaged rectangle of two draw lists, and a frame drawn over the
// last one that comes out exactly as the same frame drawn whole.
#include "velmora/host/render/frame_damage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "host/render/render_fixture.h"
#include "velmora/host/render/sprite_renderer.h"

namespace Velmora {
namespace {

DrawVertex Corner(float x, float y) {
  DrawVertex v;
  v.position = {x, y};
  return v;
}

// Two triangles and a textured one, in three runs.
DrawList Frame(float firstX, const Texture& texture) {
  DrawList list;
  list.AddTriangle(nullptr, Corner(firstX, 10), Corner(firstX + 10, 10), Corner(firstX, 20));
  list.AddTriangle(nullptr, Corner(100, 100), Corner(120, 100), Corner(100, 130));
  list.AddTriangle(&texture, Corner(50, 50), Corner(60, 50), Corner(50, 60));
  return list;
}

TEST(FrameDamage, OnlyWhatChangedIsDrawnAgainAndAFrameLikeTheLastNotAtAll) {
  Texture texture(4, 4, Color::White());
  FrameDamage damage;
  const Color black = Color::Black();
  EXPECT_EQ(damage.Update(Frame(10, texture), black, 200, 150), Rect(0, 0, 200, 150));  // first
  EXPECT_EQ(damage.Update(Frame(10, texture), black, 200, 150), Rect());
  // Moved from x 10..20 to 30..40: both places, a pixel wider each way, and nothing else.
  EXPECT_EQ(damage.Update(Frame(30, texture), black, 200, 150), Rect(9, 9, 32, 12));
  texture.Apply();  // new pixels in the same texture
  EXPECT_EQ(damage.Update(Frame(30, texture), black, 200, 150), Rect(49, 49, 12, 12));

  // What cannot be compared triangle by triangle is drawn whole.
  EXPECT_EQ(damage.Update(Frame(30, texture), Color::White(), 200, 150),  // clear colour
            Rect(0, 0, 200, 150));
  const Rect whole{0, 0, 300, 150};
  EXPECT_EQ(damage.Update(Frame(30, texture), Color::White(), 300, 150), whole);  // size
  DrawList more = Frame(30, texture);
  more.AddTriangle(nullptr, Corner(0, 0), Corner(1, 0), Corner(0, 1));
  EXPECT_EQ(damage.Update(more, Color::White(), 300, 150), whole);
  damage.Forget();
  EXPECT_EQ(damage.Update(more, Color::White(), 300, 150), whole);
  // A change off the canvas, or a corner that is no number, stays within it.
  DrawList away = more;
  EXPECT_EQ(damage.Update(away, Color::White(), 300, 150), Rect());
  DrawList far;
  far.AddTriangle(nullptr, Corner(-50, -50), Corner(-40, -50), Corner(-50, -40));
  far.AddTriangle(&texture, Corner(50, 50), Corner(60, 50), Corner(50, 60));
  DrawList farther;
  farther.AddTriangle(nullptr, Corner(-60, -50), Corner(-40, -50), Corner(-50, -40));
  farther.AddTriangle(&texture, Corner(50, 50), Corner(60, 50), Corner(50, 60));
  damage.Update(far, black, 300, 150);
  EXPECT_EQ(damage.Update(farther, black, 300, 150), Rect());
  DrawList lost = far;
  lost.AddTriangle(nullptr, Corner(NAN, 0), Corner(1, 0), Corner(0, 1));
  damage.Update(lost, black, 300, 150);
  lost = far;
  lost.AddTriangle(nullptr, Corner(NAN, 1), Corner(1, 0), Corner(0, 1));
  EXPECT_EQ(damage.Update(lost, black, 300, 150), Rect(0, 0, 300, 150));
}

class FrameDamageDrawing : public Testing::RenderTest {
 protected:
  // Overlapping squares, one see-through, and the mover at a chosen x, which is returned.
  static SpriteRenderer& Scene(Testing::TestWorld& world, float moverX) {
    Camera& camera = world.MakeWith<Camera>("Main Camera");
    camera.GetEntity().SetTag("MainCamera");
    camera.GetTransform().SetPosition({0, 0, -10});
    camera._Orthographic = true;
    camera._OrthographicSize = 5;
    camera._BackgroundColor = {0.1f, 0.2f, 0.3f, 1};
    const auto square = [&](const char* name, Color color, Vector3 at, int order) {
      auto& r = world.MakeWith<SpriteRenderer>(name);
      r.sprite =
          Sprite::Create(std::make_shared<Texture>(10, 10, Color::White()), {}, {0.5f, 0.5f}, 5);
      r.color = color;
      r.sortingOrder = order;
      r.GetTransform().SetPosition(at);
      return &r;
    };
    square("Back", Color::Red(), {0, 0, 0}, 0);
    square("Glass", {0, 1, 0, 0.5f}, {1, 0.5f, 0}, 2);
    return *square("Mover", {1, 1, 0, 1}, {moverX, 0, 0}, 1);
  }
  static std::vector<uint8_t> Pixels(Testing::TestWorld& world) {
    const FrameView frame = world->GetService<Renderer>().Frame();
    return {frame.rgba, frame.rgba + static_cast<size_t>(frame.pitch) * frame.height};
  }
};

TEST_F(FrameDamageDrawing, AFrameDrawnOverTheLastIsTheFrameDrawnWhole) {
  SpriteRenderer& mover = Scene(t, -3);
  Renderer& renderer = Draw();
  EXPECT_TRUE(renderer.LastFrameChanged());
  Draw();
  EXPECT_FALSE(renderer.LastFrameChanged());  // nothing moved: nothing drawn

  for (float x : {-1.f, 0.5f, 3.f}) {
    mover.GetTransform().SetPosition({x, 0, 0});
    Draw();
    EXPECT_TRUE(renderer.LastFrameChanged());
    Testing::TestWorld whole;
    whole->GetService<Screen>().SetResolution(200, 100, false);
    Scene(whole, x);
    whole->GetService<Renderer>();
    whole.Step();
    EXPECT_EQ(Pixels(t), Pixels(whole)) << "mover at " << x;
  }
}

}  // namespace
}  // namespace Velmora
