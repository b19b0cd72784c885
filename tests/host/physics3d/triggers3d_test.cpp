// 3D trigger and collision hooks: exact enter, stay and exit per step on both volumes' own
// entities, solid contact, switching the trigger flag, and volumes that go away.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/physics2d/contact_log.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::ContactLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::TestWorld;

// Runs pairs of volumes through fixed steps and compares the hooks that a ContactLog on each
// entity wrote down. In the logs, enter, stay and exit stand for trigger hooks, hit and part for
// the start and end of solid contact. Texts gives the entries one by one, while Folded joins
// repeats into a count such as x14. Gravity starts at zero so that positions follow from velocity
// alone, and the tests that need a fall switch it on first.
class Triggers3DTest : public ::testing::Test {
 protected:
  void SetUp() override { physics().SetGravity({0, 0, 0}); }
  Physics3DWorld& physics() { return t->GetService<Physics3DWorld>(); }
  // Frame time equals the fixed step of 0.02, so n frames give n physics steps and expected counts
  // can be worked out from distances.
  void Steps(int n) { t.StepWith(0.02f, n); }

  // A static trigger cube of size 1 at the origin.
  ContactLog& MakeZone(const std::string& name = "Zone") {
    Entity& zone = t.Make(name);
    zone.AddComponent<BoxCollider3D>().SetTrigger(true);
    return zone.AddComponent<ContactLog>();
  }
  // A dynamic ball of radius 0.25.
  Rigidbody3D& MakeBall(Vector3 at, Vector3 velocity, const std::string& name = "Ball") {
    Entity& ball = t.Make(name);
    ball.GetTransform().SetPosition(at);
    auto& rb = ball.AddComponent<Rigidbody3D>();
    ball.AddComponent<SphereCollider3D>()._Radius = 0.25f;
    ball.AddComponent<ContactLog>();
    rb.SetVelocity(velocity);
    return rb;
  }
  // Finds the log on the same entity as the given component. The result is dereferenced unchecked,
  // so that entity must carry a ContactLog, as those from MakeBall do.
  static ContactLog& LogOf(Component& c) { return *c.GetComponent<ContactLog>(); }

  TestWorld t;
};

TEST_F(Triggers3DTest, EnterStayAndExitLandOnTheExactStepOnBothSides) {
  ContactLog& zone = MakeZone();
  ContactLog& ball = LogOf(MakeBall({-2, 0, 0}, {5, 0, 0}));  // 0.1 per step
  Steps(50);

  // Half the cube plus the radius is 0.5 + 0.25 = 0.75, so the overlap is 1.5 wide. At 0.1 per
  // step the ball stands inside at 15 positions, from -0.7 to 0.7: the first raises enter and the
  // other 14 raise stay.
  EXPECT_THAT(zone.Folded(), ElementsAre("enter Ball", "stay Ball x14", "exit Ball"));
  EXPECT_THAT(ball.Folded(), ElementsAre("enter Zone", "stay Zone x14", "exit Zone"));
  // The ball overlaps the cube exactly while |x| < 0.75, judged on the poses after each step.
  const float enterX = ball.Find("enter Zone")->position.x;
  const float exitX = ball.Find("exit Zone")->position.x;
  EXPECT_GE(enterX, -0.75f);
  // Taking off 0.1 gives the position one step earlier, which must still be outside. Together with
  // the line above this pins enter to the first step inside, and the next two lines do the same
  // for exit.
  EXPECT_LT(enterX - 0.1f, -0.75f);
  EXPECT_GT(exitX, 0.75f);
  EXPECT_LE(exitX - 0.1f, 0.75f);
}

TEST_F(Triggers3DTest, ALongFrameRunsSeveralStepsEachWithItsHooks) {
  ContactLog& zone = MakeZone();
  MakeBall({0, 0, 0}, {0, 0, 0});
  t.StepWith(0.1f);  // five fixed steps of 0.02
  // The ball starts inside, so the first of the five steps raises enter and the other four raise
  // stay. A single enter with one stay would mean hooks were raised per frame.
  EXPECT_THAT(zone.Folded(), ElementsAre("enter Ball", "stay Ball x4"));
}

TEST_F(Triggers3DTest, TriggersCarriedByBodiesMeetStaticSolidsAndOtherTriggers) {
  // A kinematic trigger moved by its transform sweeps over a static wall and a static trigger.
  struct Pusher : Component {
    VELMORA_OBJECT(Pusher, Component)
    void OnPhysicsStep() override { GetTransform().Translate({0.1f, 0, 0}, Space::World); }
  };
  Entity& wall = t.Make("Wall");
  wall.AddComponent<BoxCollider3D>();
  auto& wallLog = wall.AddComponent<ContactLog>();
  ContactLog& zone = MakeZone();
  zone.GetTransform().SetPosition({0, 0.5f, 0});
  Entity& probe = t.Make("Probe");
  // The odd 0.05 keeps the probe off the exact edge of contact. Its default radius of 0.5 and the
  // wall's half size make it overlap while |x| < 1, which is 20 positions from -0.95 to 0.95: one
  // enter and 19 stays. After 40 steps it is at 1.95, well past both volumes.
  probe.GetTransform().SetPosition({-2.05f, 0, 0});
  probe.AddComponent<Rigidbody3D>()._IsKinematic = true;
  probe.AddComponent<SphereCollider3D>().SetTrigger(true);
  probe.AddComponent<Pusher>();
  auto& probeLog = probe.AddComponent<ContactLog>();
  Steps(40);
  EXPECT_THAT(wallLog.Folded(), ElementsAre("enter Probe", "stay Probe x19", "exit Probe"));
  EXPECT_EQ(zone.Count("enter Probe"), 1);
  EXPECT_EQ(zone.Count("exit Probe"), 1);
  EXPECT_EQ(probeLog.Count("enter Wall"), 1);
  EXPECT_EQ(probeLog.Count("enter Zone"), 1);
}

TEST_F(Triggers3DTest, SolidContactRaisesCollisionEnterAndExit) {
  physics().SetGravity({0, -10, 0});
  Entity& floor = t.Make("Floor");
  floor.AddComponent<BoxCollider3D>()._Size = {10, 1, 10};
  auto& floorLog = floor.AddComponent<ContactLog>();
  Rigidbody3D& ball = MakeBall({0, 2, 0}, {0, 0, 0});
  // The fall of 1.25 takes about 25 steps, so the ball lies on the floor for much of this run. It
  // rests at 0.5 + 0.25 = 0.75, and the logs must still hold a single hit, with nothing added
  // while it rests.
  Steps(60);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0.75f, 0.05f);
  EXPECT_THAT(floorLog.Texts(), ElementsAre("hit Ball"));
  EXPECT_THAT(LogOf(ball).Texts(), ElementsAre("hit Floor"));
  // At 8 upwards against a gravity of 10 the ball is in the air for about 1.6 seconds. The 10
  // steps cover 0.2 of them, enough for one part and too few for a second hit.
  ball.SetVelocity({0, 8, 0});
  Steps(10);
  EXPECT_THAT(LogOf(ball).Texts(), ElementsAre("hit Floor", "part Floor"));
}

TEST_F(Triggers3DTest, SwitchingTheTriggerFlagSwapsCollisionForTriggerState) {
  physics().SetGravity({0, -10, 0});
  Entity& floor = t.Make("Floor");
  floor.AddComponent<BoxCollider3D>()._Size = {10, 1, 10};
  // Starts 0.01 above the resting height of 0.75, so ten steps are enough to settle into contact.
  Rigidbody3D& ball = MakeBall({0, 0.76f, 0}, {0, 0, 0});
  Steps(10);
  ball.GetComponent<SphereCollider3D>()->SetTrigger(true);
  Steps(1);
  // One step must both end the solid contact and begin the trigger overlap, in that order, without
  // a stay yet.
  EXPECT_THAT(LogOf(ball).Texts(), ElementsAre("hit Floor", "part Floor", "enter Floor"));
  // The ball has to drop from 0.75 to below -0.75 to leave the floor. In 0.6 seconds it falls
  // about 1.8, so the exit comes within these steps.
  Steps(30);  // falls through the floor
  EXPECT_THAT(
      LogOf(ball).Folded(),
      ElementsAre("hit Floor", "part Floor", "enter Floor",
                  "stay Floor x" + std::to_string(LogOf(ball).Count("stay Floor")), "exit Floor"));
}

TEST_F(Triggers3DTest, AVolumeThatGoesAwayGivesItsPartnerOneExitAndHearsNoneItself) {
  ContactLog& zone = MakeZone();
  Rigidbody3D& a = MakeBall({0, 0, 0}, {0, 0, 0}, "A");
  Steps(2);
  zone.GetComponent<BoxCollider3D>()->SetEnabled(false);
  Steps(1);
  EXPECT_THAT(LogOf(a).Texts(), ElementsAre("enter Zone", "stay Zone", "exit Zone"));
  EXPECT_THAT(zone.Texts(), ElementsAre("enter A", "stay A"));
  zone.GetComponent<BoxCollider3D>()->SetEnabled(true);
  Steps(1);
  // Switching the zone back on raised a fresh enter on both sides. Both logs are emptied so that
  // the checks below see just what the next change causes.
  zone.Clear();
  LogOf(a).Clear();

  // The body's volume switched off through its body's entity.
  a.GetEntity().SetActive(false);
  Steps(1);
  EXPECT_THAT(zone.Texts(), ElementsAre("exit A"));
  EXPECT_THAT(LogOf(a).Texts(), IsEmpty());

  Rigidbody3D& b = MakeBall({0, 0, 0}, {0, 0, 0}, "B");
  Steps(1);
  zone.Clear();
  t->Destroy(b.GetEntity());
  // The second step shows that the exit is not raised again once the entity is gone.
  Steps(2);
  EXPECT_THAT(zone.Texts(), ElementsAre("exit B"));
  // A destroyed volume component: the exit comes with its teardown at the end of the frame.
  Rigidbody3D& c = MakeBall({0, 0, 0}, {0, 0, 0}, "C");
  Steps(1);
  zone.Clear();
  // Destroys the collider alone. The entity and its body stay, so the exit has to come from the
  // volume's own teardown.
  t->Destroy(*c.GetComponent<SphereCollider3D>());
  Steps(1);
  EXPECT_THAT(zone.Texts(), ElementsAre("exit C"));
}

TEST_F(Triggers3DTest, AMeshTriggerDetectsBodiesAndCanBeReplacedAtOnce) {
  Entity& ground = t.Make("Ground");
  auto& mesh = ground.AddComponent<MeshCollider3D>();
  mesh.SetTrigger(true);
  // A 4 x 4 square at y 0, wound clockwise seen from above.
  mesh.SetMesh({{-2, 0, -2}, {-2, 0, 2}, {2, 0, 2}, {2, 0, -2}}, {0, 1, 2, 0, 2, 3});
  auto& groundLog = ground.AddComponent<ContactLog>();
  MakeBall({0, 1, 0}, {0, -5, 0});
  // The mesh has no thickness, so the ball overlaps it while |y| < 0.25. Moving 0.1 per step it
  // enters near 0.2, leaves near -0.3 and ends at -0.5.
  Steps(15);
  EXPECT_EQ(groundLog.Count("enter Ball"), 1);
  EXPECT_EQ(groundLog.Count("exit Ball"), 1);

  RaycastHit3D hit;
  EXPECT_FALSE(physics().Raycast({5, 10, 0}, {0, -1, 0}, hit, {.includeTriggers = true}));
  // The new square spans x 3 to 7, under the ray that has just missed, and its triangles are
  // listed in the opposite order. The cast follows without a step, so the replacement must be in
  // place when SetMesh returns.
  mesh.SetMesh({{3, 0, -2}, {3, 0, 2}, {7, 0, 2}, {7, 0, -2}}, {0, 2, 1, 0, 3, 2});
  ASSERT_TRUE(physics().Raycast({5, 10, 0}, {0, -1, 0}, hit, {.includeTriggers = true}));
  EXPECT_EQ(hit.entity->Name(), "Ground");
  EXPECT_NEAR(hit.point.y, 0, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);  // faces the ray whatever the winding
  EXPECT_THROW(mesh.SetMesh({{0, 0, 0}}, {0, 0, 1}), IndexOutOfRange);
  // Index 1 does not exist in a mesh of one vertex, so the call above throws. The ray must still
  // hit, which shows that a rejected mesh leaves the previous one in use.
  EXPECT_TRUE(physics().Raycast({5, 10, 0}, {0, -1, 0}, {.includeTriggers = true}));
}

}  // namespace
}  // namespace Velmora
