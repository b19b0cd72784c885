// The 2D presentation helpers: parallax offsets for a camera move, blinking, and the three ways of
// facing.
#include <gtest/gtest.h>

#include "velmora/core/values/float_reference.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/testing/test_world.h"
#include "velmora/presentation2d/helpers/blink.h"
#include "velmora/presentation2d/helpers/flip_2d_character.h"
#include "velmora/presentation2d/helpers/parallax_2d.h"

namespace Velmora {
namespace {

// The tests step a small world and read back the transforms and active flags that the helper
// components change. Parallax is checked by moving a tagged main camera between two frames,
// blinking by counting changes of an entity's active flag, and facing by the sign of the local x
// scale. In the facing test the later parts build on earlier ones, since the hero stays at the
// origin and serves as the watcher's target.
TEST(Parallax2DTest, ADeeperLayerMovesAgainstTheCameraByItsDepth) {
  Testing::TestWorld t;
  Entity& cam = t.Make("Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>();
  Entity& background = t.Make("Background");
  background.GetTransform().SetPosition({1, 0, 5});
  struct Case {
    float depth, cameraX, expectedX;
  };
  // Camera from x 1 to 4 is a move of 3; at depth 2 the layer goes from 1 to 1 - 3 * 2 = -5. Depth
  // 0 stays at 1, and a move of -2 at depth 0.5 gives 2.
  for (Case c : {Case{2, 4, 1 - 3 * 2}, Case{0, 4, 1}, Case{0.5f, -1, 1 + 2 * 0.5f}}) {
    Entity& layer = t.Make("Layer", &background);
    layer.GetTransform().SetLocalPosition({0, 2, c.depth});
    layer.AddComponent<Parallax2D>();
    // The camera goes back to x 1 before the new layer's first frame, so its move is not measured
    // from where the previous case ended.
    cam.GetTransform().SetPosition({1, 0, -10});
    t.Step();
    cam.GetTransform().SetPosition({c.cameraX, 0, -10});
    t.Step();
    EXPECT_FLOAT_EQ(layer.GetTransform().Position().x, c.expectedX) << c.depth;
    EXPECT_FLOAT_EQ(layer.GetTransform().Position().y, 2);
  }
}

// A layer away from the camera starts where the designer put it (x 10, depth 2, camera at 0: not
// at 30) and moves from there by the camera's travel.
TEST(Parallax2DTest, ALayerStartsWhereItWasPutAndMovesByTheCamerasTravel) {
  Testing::TestWorld t;
  Entity& cam = t.Make("Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<Camera>();
  cam.GetTransform().SetPosition({0, 0, -10});
  Entity& layer = t.Make("Hills");
  layer.GetTransform().SetPosition({10, 0, 2});
  layer.AddComponent<Parallax2D>();
  t.Step();
  EXPECT_FLOAT_EQ(layer.GetTransform().Position().x, 10);
  cam.GetTransform().SetPosition({3, 0, -10});
  t.Step();
  EXPECT_FLOAT_EQ(layer.GetTransform().Position().x, 10 - 3 * 2);
}

TEST(Blink2DTest, AHalfSecondBlinkTogglesAboutTwiceASecond) {
  Testing::TestWorld t(1, 0.1f);
  Entity& light = t.Make("Light");
  auto& blink = t.MakeWith<Blink>("Blinker");
  blink._BlinkInterval = FloatReference(0.5f);
  blink._Object = EntityReference(Handle<Entity>(light));
  int toggles = 0;
  bool last = light.ActiveSelf();
  for (int i = 0; i < 30; ++i) {  // three seconds
    t.Step();
    // The comparison adds 1 when the flag changed in this frame and 0 otherwise.
    toggles += light.ActiveSelf() != last;
    last = light.ActiveSelf();
  }
  EXPECT_EQ(toggles, 5);  // every sixth frame: five adds, then the toggle frame
}

TEST(Flip2DTest, FacingFollowsTheAxisTheMoveAndTheOtherEntity) {
  Testing::TestWorld t;
  Entity& hero = t.Make("Hero");
  hero.GetTransform().SetLocalScale({1, 2, 3});
  auto& axis = t.MakeWith<Flip2DCharacterToAxis>("Flipper");
  axis._Object = EntityReference(Handle<Entity>(hero));
  axis.GetTransform().SetLocalScale({1, 2, 3});
  // The order matters: zero comes after the negative case and still expects -1, so it shows that a
  // zero axis does not turn the hero back to the right.
  for (auto [a, x] : {std::pair{0.3f, 1.f}, std::pair{-0.3f, -1.f}, std::pair{0.f, -1.f}}) {
    axis._Axis = FloatReference(a);
    t.Step();
    EXPECT_EQ(hero.GetTransform().LocalScale(), (Vector3{x, 2, 3})) << a;
  }
  // With Flip set the sign is reversed, so an axis of 1 now gives -1.
  axis.Flip = true;
  axis._Axis = FloatReference(1);
  t.Step();
  EXPECT_EQ(hero.GetTransform().LocalScale().x, -1);

  Entity& walker = t.Make("Walker");
  walker.GetTransform().SetPosition({2, 0, 0});
  // The walker starts facing left, so the 1 expected after the first frame proves that the
  // component turned it.
  walker.GetTransform().SetLocalScale({-1, 1, 1});
  walker.AddComponent<Flip2DCharacterToMoveDir>();
  t.Step();  // compared with the origin at first
  EXPECT_EQ(walker.GetTransform().LocalScale().x, 1);
  // Only y changes here, and a vertical move must leave the facing as it was.
  walker.GetTransform().SetPosition({2, 5, 0});
  t.Step();
  EXPECT_EQ(walker.GetTransform().LocalScale().x, 1);
  walker.GetTransform().SetPosition({1, 5, 0});
  t.Step();
  EXPECT_EQ(walker.GetTransform().LocalScale().x, -1);

  Entity& watcher = t.Make("Watcher");
  watcher.GetTransform().SetPosition({-3, 0, 0});
  auto& look = watcher.AddComponent<Flip2DCharacterToObjectDir>();
  look._Object = EntityReference(Handle<Entity>(hero));
  t.Step();
  EXPECT_EQ(watcher.GetTransform().LocalScale().x, -1);  // left of the hero
}

}  // namespace
}  // namespace Velmora
