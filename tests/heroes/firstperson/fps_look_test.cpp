// First-person controls: turning and tilting by the look input, the limits that pull pitch and
// yaw back smoothly, and walking in the entity's own frame.
#include "velmora/heroes/firstperson/fps_look.h"

#include <gtest/gtest.h>

#include "velmora/host/math/vector_math.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

class FpsTest : public ::testing::Test {
 protected:
  Testing::TestWorld t{1, 0.02f};
};

TEST_F(FpsTest, TheLookInputTurnsOneObjectAndTiltsTheOtherPushingUpLooksUp) {
  Entity& body = t.Make("Body");
  Entity& head = t.Make("Head", &body);
  auto& look = body.AddComponent<FPSLook>();
  look.XLookObject = Handle<Entity>(body);
  look.YLookObject = Handle<Entity>(head);
  // The input is scaled by 2 without the frame time: 3 becomes a yaw of 6, and 5 becomes a pitch
  // of 10 upwards. Upwards is negative around x, so it reads back as 360 - 10 = 350.
  look._lookSensivity = FloatReference(2);
  look._input = Vector3Reference(Vector3(3, 5, 0));
  t.Step();
  EXPECT_NEAR(body.GetTransform().LocalEulerAngles().y, 6, 1e-3f);
  EXPECT_NEAR(head.GetTransform().LocalEulerAngles().x, 350, 1e-3f);  // pitched up by 10
  EXPECT_GT(head.GetTransform().Forward().y, 0);
}

TEST_F(FpsTest, PastItsLimitsAnAngleIsPulledBackByTheClampRateAndSettlesNearTheLimit) {
  Entity& head = t.Make("Head");
  auto& clamp = head.AddComponent<FPSLookClamp>();
  clamp.LookObject = Handle<Entity>(head);
  // One step removes 30 * 0.02 = 0.6 of the excess over the limit. From 50 that is 5 * 0.6 = 3,
  // giving 47.
  const float share = 30 * 0.02f;
  // Angles read back from 0 to 360, so the lower limit of -45 appears as 315, and 310 is 5 degrees
  // beyond it, not far above 45.
  struct Case {
    Vector3 start;
    Vector3 after;
  } cases[] = {
      {{50, 0, 0}, {50 + (45 - 50) * share, 0, 0}},
      {{310, 0, 0}, {310 + (315 - 310) * share, 0, 0}},
      {{30, 60, 0}, {30, 60 + (45 - 60) * share, 0}},
      {{20, 300, 0}, {20, 300 + (315 - 300) * share, 0}},
      {{40, 10, 0}, {40, 10, 0}},  // inside the limits: untouched
  };
  for (const Case& c : cases) {
    head.GetTransform().SetLocalEulerAngles(c.start);
    t.Step();
    const Vector3 e = head.GetTransform().LocalEulerAngles();
    EXPECT_NEAR(e.x, c.after.x, 0.01f) << c.start.x << ", " << c.start.y;
    EXPECT_NEAR(e.y, c.after.y, 0.01f) << c.start.x << ", " << c.start.y;
  }
  head.GetTransform().SetLocalEulerAngles({70, 0, 0});
  // Each step leaves 0.4 of the excess, so the 25 degrees shrink to 10, then 4, and are negligible
  // after 30 steps.
  t.Step(30);
  EXPECT_NEAR(head.GetTransform().LocalEulerAngles().x, 45, 0.01f);
}

TEST_F(FpsTest, WalkingFollowsTheEntitysOwnAxesAndKeepsTheFall) {
  Entity& walker = t.Make("Walker");
  // A yaw of 90 degrees turns the walker's forward axis from world +z to +x, so walking forward
  // must show up as velocity along x.
  walker.GetTransform().SetEulerAngles({0, 90, 0});
  auto& body = walker.AddComponent<Rigidbody3D>();
  // Without gravity the falling speed of -3 stays exact, and any change to it would come from the
  // move component.
  body._UseGravity = false;
  auto& move = walker.AddComponent<FPSMove>();
  move.MoveRB = Handle<Rigidbody3D>(body);
  move._speed = FloatReference(4);
  move._input = Vector3Reference(Vector3(0, 0.2f, 0));  // forward, at full speed
  body.SetVelocity({0, -3, 0});
  t.Step();
  EXPECT_TRUE(Math::Equal(body.Velocity(), {4, -3, 0}));
}

}  // namespace
}  // namespace Velmora
