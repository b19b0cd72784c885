// Cameras: projecting points to the screen and back, rays, the view test, and which camera is
// the main one.
#include "velmora/host/camera/camera.h"

#include <gtest/gtest.h>

#include "velmora/host/screen/screen.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Checks the camera's mapping between world and screen, its rays, its view test and the choice of
// the main camera. Expected positions are worked out by hand from the view angle or orthographic
// size and the screen size, then compared within a small tolerance. Screen points count pixels
// from the bottom left corner, and their z is the depth along the viewing direction, which
// ScreenToWorldPoint needs to find the way back.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST(Camera, APointInFrontOfAPerspectiveCameraGoesToTheScreenAndBack) {
  TestWorld t;
  auto& camera = t.MakeWith<Camera>("Camera");  // 1280 x 720, 60 degrees vertical
  // The centre of the view, a point on the top edge, and one on the right edge.
  ExpectNear(camera.WorldToScreenPoint({0, 0, 10}), {640, 360, 10});
  // Half the view height at depth 10 is 10 * tan 30, about 5.77; times 16 / 9 it gives the half
  // width, about 10.26.
  const float halfHeight = 10 * std::tan(glm::radians(30.f));
  ExpectNear(camera.WorldToScreenPoint({0, halfHeight, 10}), {640, 720, 10});
  ExpectNear(camera.WorldToScreenPoint({halfHeight * 16 / 9, 0, 10}), {1280, 360, 10});

  // A turned and moved camera: every point comes back where it was.
  camera.GetTransform().SetPosition({3, 4, -5});
  camera.GetTransform().SetEulerAngles({20, -35, 10});
  for (Vector3 local : {Vector3(0, 0, 7), Vector3(-2, 1, 4), Vector3(3, -2.5f, 30)}) {
    const Vector3 world = camera.GetTransform().TransformPoint(local);
    const Vector3 screen = camera.WorldToScreenPoint(world);
    // Depth is measured along the view axis, so it equals the local z and not the straight
    // distance to the point.
    EXPECT_NEAR(screen.z, local.z, 1e-3);
    ExpectNear(camera.ScreenToWorldPoint(screen), world);
  }
}

TEST(Camera, OrthographicSizeIsHalfTheViewHeightAndTheAspectFollowsTheScreen) {
  TestWorld t;
  auto& camera = t.MakeWith<Camera>("Camera");
  camera._Orthographic = true;
  camera._OrthographicSize = 5;
  t->GetService<Screen>().SetResolution(800, 400, false);
  EXPECT_FLOAT_EQ(camera.Aspect(), 2);
  // Size 5 makes the view 10 units high and aspect 2 makes it 20 wide, so this point is the top
  // right corner. The next one shows that depth does not shift an orthographic projection.
  ExpectNear(camera.WorldToScreenPoint({10, 5, 3}), {800, 400, 3});
  ExpectNear(camera.WorldToScreenPoint({-10, -5, 50}), {0, 0, 50});
  ExpectNear(camera.ScreenToWorldPoint({400, 200, 0}), {0, 0, 0});
  camera.SetAspect(1);
  // A set aspect overrides the screen's: the view is now 10 units wide and still fills all 800
  // pixels, so x = 5 lies on the right edge.
  ExpectNear(camera.WorldToScreenPoint({5, 0, 1}), {800, 200, 1});
}

TEST(Camera, ARayThroughAScreenPointStartsOnTheNearPlaneAndPassesThroughThatPoint) {
  TestWorld t;
  auto& camera = t.MakeWith<Camera>("Camera");
  camera.GetTransform().SetEulerAngles({0, 90, 0});  // looking along +x
  const Ray centre = camera.ScreenPointToRay({640, 360});
  // The ray starts at the near plane, 0.3 ahead of the camera, not at the camera itself.
  ExpectNear(centre.origin, {0.3f, 0, 0});
  ExpectNear(centre.direction, {1, 0, 0});
  const Ray corner = camera.ScreenPointToRay({0, 720});
  // A point 50 deep behind the same pixel must lie on the ray, so the direction to it from the
  // ray's origin has to match.
  const Vector3 far = camera.ScreenToWorldPoint({0, 720, 50});
  ExpectNear(Math::Normalize(far - corner.origin), corner.direction);

  camera._Orthographic = true;
  const Ray flat = camera.ScreenPointToRay({0, 0});
  // Orthographic rays are parallel, so even a corner pixel looks straight ahead.
  ExpectNear(flat.direction, {1, 0, 0});
}

TEST(Camera, IsVisibleTestsTheBoxAgainstTheViewAndTheClipPlanes) {
  TestWorld t;
  auto& camera = t.MakeWith<Camera>("Camera");
  camera._FarClipPlane = 100;
  struct Case {
    const char* name;
    Bounds bounds;
    bool visible;
  };
  // The straddling and edge cases have their centres outside: 100.5 is past the far plane at 100,
  // and -11 is past the left side, about -10.26 at depth 10. They pass only if the whole box is
  // tested.
  const Case cases[] = {
      {"ahead", {{0, 0, 10}, {1, 1, 1}}, true},
      {"behind", {{0, 0, -10}, {1, 1, 1}}, false},
      {"beyond the far plane", {{0, 0, 150}, {1, 1, 1}}, false},
      {"straddling the far plane", {{0, 0, 100.5f}, {1, 1, 1}}, true},
      {"nearer than the near plane", {{0, 0, 0.1f}, {0.1f, 0.1f, 0.1f}}, false},
      {"far to the left", {{-30, 0, 10}, {1, 1, 1}}, false},
      {"its edge just inside the left side", {{-11, 0, 10}, {1.5f, 1, 1}}, true},
      {"above the view", {{0, 8, 10}, {1, 1, 1}}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(camera.IsVisible(c.bounds), c.visible) << c.name;
}

TEST(Camera, TheMainCameraIsTheFirstEnabledOneTaggedMainCameraElseTheFirstEnabled) {
  TestWorld t;
  EXPECT_EQ(Camera::Main(*t.operator->()), nullptr);
  auto& first = t.MakeWith<Camera>("First");
  auto& tagged = t.MakeWith<Camera>("Tagged");
  World& w = t.GetWorld();
  EXPECT_EQ(Camera::Main(w), &first);
  tagged.GetEntity().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(w), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(w), &first);
  tagged.SetEnabled(true);
  // The component itself is enabled again here; the inactive entity alone rules it out.
  tagged.GetEntity().SetActive(false);
  EXPECT_EQ(Camera::Main(w), &first);
  t->DestroyImmediate(first.GetEntity());
  EXPECT_EQ(Camera::Main(w), nullptr);
  EXPECT_TRUE(Camera::AllEnabled(w).empty());
}

}  // namespace
}  // namespace Velmora
