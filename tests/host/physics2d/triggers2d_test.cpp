// 2D trigger and collision hooks: enter once, stay each step inside, exit once, on both volumes'
// own entities; the trigger flag switched while touching; volumes that go away; layers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/physics2d/contact_log.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::ContactLog;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Testing::TestWorld;

class Triggers2DTest : public ::testing::Test {
 protected:
  void SetUp() override { physics().SetGravity({0, 0}); }
  Physics2DWorld& physics() { return t->GetService<Physics2DWorld>(); }
  void Steps(int n) { t.StepWith(0.02f, n); }

  // A static trigger box of size 1 at the origin.
  ContactLog& MakeZone(const std::string& name = "Zone") {
    Entity& zone = t.Make(name);
    zone.AddComponent<BoxCollider2D>()._IsTrigger = true;
    return zone.AddComponent<ContactLog>();
  }
  // A dynamic circle of radius 0.25.
  Rigidbody2D& MakeMover(Vector2 at, Vector2 velocity, const std::string& name = "Mover") {
    Entity& mover = t.Make(name);
    mover.GetTransform().SetPosition({at, 0});
    auto& rb = mover.AddComponent<Rigidbody2D>();
    mover.AddComponent<CircleCollider2D>()._Radius = 0.25f;
    mover.AddComponent<ContactLog>();
    rb.SetVelocity(velocity);
    return rb;
  }
  static ContactLog& LogOf(Component& c) { return *c.GetComponent<ContactLog>(); }

  TestWorld t;
};

TEST_F(Triggers2DTest, PassingThroughRaisesEnterOnceStayEachStepInsideAndExitOnceOnBothSides) {
  ContactLog& zone = MakeZone();
  ContactLog& mover = LogOf(MakeMover({-2, 0}, {5, 0}));  // 0.1 per step
  Steps(50);

  const int stays = zone.Count("stay Mover");
  EXPECT_THAT(zone.Folded(),
              ElementsAre("enter Mover", "stay Mover x" + std::to_string(stays), "exit Mover"));
  EXPECT_THAT(mover.Folded(),
              ElementsAre("enter Zone", "stay Zone x" + std::to_string(stays), "exit Zone"));
  // Judged on the positions after each step: the circle touches the box while |x| < 0.76.
  const float enterX = mover.Find("enter Zone")->position.x;
  const float exitX = mover.Find("exit Zone")->position.x;
  EXPECT_GE(enterX, -0.76f);
  EXPECT_LT(enterX - 0.1f, -0.76f);
  EXPECT_GT(exitX, 0.76f);
  EXPECT_LE(exitX - 0.1f, 0.76f);
  EXPECT_EQ(stays, 14);
}

TEST_F(Triggers2DTest, KinematicAndStaticVolumesMeetThroughTriggers) {
  // Box2D makes no contacts between bodies that are not dynamic; triggers still see them.
  ContactLog& zone = MakeZone();
  Rigidbody2D& kinematic = MakeMover({-2, 0}, {5, 0}, "Kinematic");
  kinematic._BodyType = RigidbodyType2D::Kinematic;
  Entity& wall = t.Make("Wall");
  wall.GetTransform().SetPosition({0, 3, 0});
  wall.AddComponent<BoxCollider2D>();
  auto& wallLog = wall.AddComponent<ContactLog>();
  Rigidbody2D& sensor = MakeMover({-2, 3}, {5, 0}, "Sensor");
  sensor._BodyType = RigidbodyType2D::Kinematic;
  sensor.GetComponent<CircleCollider2D>()->_IsTrigger = true;
  Steps(50);

  EXPECT_THAT(zone.Folded(),
              ElementsAre("enter Kinematic", "stay Kinematic x14", "exit Kinematic"));
  EXPECT_THAT(wallLog.Folded(), ElementsAre("enter Sensor", "stay Sensor x14", "exit Sensor"));
  EXPECT_NEAR(kinematic.GetTransform().Position().x, 3.f, 1e-3f);
}

TEST_F(Triggers2DTest, SwitchingTheTriggerFlagWhileTouchingSwapsCollisionAndTriggerState) {
  // A platformer drop: the hero rests on a platform, becomes a trigger to fall through it, and
  // turns solid again while still inside. A big trigger around it sees no change at all.
  physics().SetGravity({0, -10});
  Entity& platform = t.Make("Platform");
  platform.AddComponent<BoxCollider2D>()._Size = {4, 0.5f};
  auto& platformLog = platform.AddComponent<ContactLog>();
  ContactLog& area = MakeZone("Area");
  area.GetComponent<BoxCollider2D>()->_Size = {10, 10};
  Entity& hero = t.Make("Hero");
  hero.GetTransform().SetPosition({0, 0.8f, 0});
  hero.AddComponent<Rigidbody2D>()._FreezeRotation = true;
  auto& capsule = hero.AddComponent<CapsuleCollider2D>();
  capsule._Size = {0.5f, 1};
  auto& heroLog = hero.AddComponent<ContactLog>();
  Steps(30);
  EXPECT_THAT(heroLog.About("Platform"), ElementsAre("hit Platform"));
  EXPECT_NEAR(hero.GetTransform().Position().y, 0.76f, 0.02f);

  capsule.SetTrigger(true);
  Steps(1);
  EXPECT_THAT(heroLog.About("Platform"),
              ElementsAre("hit Platform", "part Platform", "enter Platform"));
  // Fall until half a unit below the start, still overlapping the platform, and turn solid.
  while (hero.GetTransform().Position().y > 0.26f) Steps(1);
  capsule.SetTrigger(false);
  Steps(1);
  const std::vector<std::string> heroSeen = heroLog.About("Platform");
  ASSERT_GE(heroSeen.size(), 6u);
  EXPECT_EQ(heroSeen[4], "exit Platform");
  EXPECT_EQ(heroSeen[5], "hit Platform");
  EXPECT_THAT(platformLog.About("Hero"),
              ElementsAre("hit Hero", "part Hero", "enter Hero",
                          "stay Hero x" + std::to_string(heroLog.Count("stay Platform")),
                          "exit Hero", "hit Hero"));
  EXPECT_THAT(heroLog.About("Area"),
              ElementsAre("enter Area", "stay Area x" + std::to_string(area.Count("stay Hero"))));
}

TEST_F(Triggers2DTest, ABodyAsleepOnAPlatformFallsWhenThePlatformOrItselfTurnsTrigger) {
  physics().SetGravity({0, -10});
  for (bool switchHero : {false, true}) {
    SCOPED_TRACE(switchHero ? "the resting body turns trigger" : "the platform turns trigger");
    TestWorld fresh;
    fresh->GetService<Physics2DWorld>().SetGravity({0, -10});
    Entity& platform = fresh.Make("Platform");
    auto& floor = platform.AddComponent<BoxCollider2D>();
    floor._Size = {4, 0.5f};
    Entity& box = fresh.Make("Box");
    box.GetTransform().SetPosition({0, 0.6f, 0});
    box.AddComponent<Rigidbody2D>();
    auto& body = box.AddComponent<BoxCollider2D>();
    body._Size = {0.5f, 0.5f};
    fresh.StepWith(0.02f, 250);  // seconds at rest: the body sleeps
    const float resting = box.GetTransform().Position().y;
    (switchHero ? body : floor).SetTrigger(true);
    fresh.StepWith(0.02f, 10);
    EXPECT_LT(box.GetTransform().Position().y, resting - 0.1f);
  }
}

TEST_F(Triggers2DTest, AVolumeThatGoesAwayGivesItsPartnerOneExitAndHearsNoneItself) {
  ContactLog& zone = MakeZone();
  Rigidbody2D& a = MakeMover({0, 0}, {0, 0}, "A");
  Steps(2);
  ASSERT_EQ(zone.Count("enter A"), 1);

  // Switching the volume off: the partner's exit comes with the next step.
  zone.GetComponent<BoxCollider2D>()->SetEnabled(false);
  EXPECT_EQ(LogOf(a).Count("exit Zone"), 0);
  Steps(1);
  EXPECT_EQ(LogOf(a).Count("exit Zone"), 1);
  EXPECT_EQ(zone.Count("exit A"), 0);
  zone.GetComponent<BoxCollider2D>()->SetEnabled(true);
  Steps(1);
  EXPECT_EQ(LogOf(a).Count("enter Zone"), 2);

  // Switching the other entity off: the zone hears the exit at the next step.
  a.GetEntity().SetActive(false);
  Steps(1);
  // The zone heard nothing when it went off itself, and a fresh enter when it came back.
  EXPECT_THAT(zone.Folded(), ElementsAre("enter A", "stay A", "enter A", "exit A"));

  // Destroying an entity: its teardown at the end of the frame delivers the exit.
  Rigidbody2D& b = MakeMover({0, 0}, {0, 0}, "B");
  Steps(2);
  zone.Clear();
  t->Destroy(b.GetEntity());
  Steps(1);
  EXPECT_THAT(zone.Texts(), ElementsAre("exit B"));
  Steps(1);
  EXPECT_THAT(zone.Texts(), ElementsAre("exit B"));

  Rigidbody2D& c = MakeMover({0, 0}, {0, 0}, "C");
  Steps(1);
  zone.Clear();
  t->DestroyImmediate(c.GetEntity());
  EXPECT_THAT(zone.Texts(), ElementsAre("exit C"));
  EXPECT_TRUE(physics().Raycast({-3, 0}, {1, 0}, {.includeTriggers = true}));
}

TEST_F(Triggers2DTest, DisabledAndInactiveListenersHearNothingWhileTheVolumeStillCounts) {
  ContactLog& zone = MakeZone();
  zone.SetEnabled(false);
  Rigidbody2D& a = MakeMover({0, 0}, {0, 0}, "A");
  Steps(2);
  EXPECT_THAT(zone.Texts(), IsEmpty());
  EXPECT_THAT(LogOf(a).Folded(), ElementsAre("enter Zone", "stay Zone"));
  zone.SetEnabled(true);
  Steps(1);
  EXPECT_THAT(zone.Texts(), ElementsAre("stay A"));
}

TEST_F(Triggers2DTest, TheLayerMatrixKeepsBodiesAndTriggersApart) {
  physics().SetGravity({0, -10});
  physics().SetLayerCollision(8, 9, false);
  EXPECT_FALSE(physics().LayersCollide(9, 8));
  EXPECT_TRUE(physics().LayersCollide(8, 8));
  Entity& floor = t.Make("Floor");
  floor.SetLayer(8);
  floor.AddComponent<BoxCollider2D>()._Size = {10, 1};
  ContactLog& zone = MakeZone();
  zone.GetEntity().SetLayer(8);
  zone.GetTransform().SetPosition({0, 2, 0});

  Rigidbody2D& ghost = MakeMover({0, 3}, {0, 0}, "Ghost");
  ghost.GetEntity().SetLayer(9);
  Rigidbody2D& solid = MakeMover({3, 3}, {0, 0}, "Solid");
  Steps(60);
  EXPECT_LT(ghost.GetTransform().Position().y, -3.f);  // fell through the floor
  EXPECT_NEAR(solid.GetTransform().Position().y, 0.76f, 0.02f);
  EXPECT_EQ(zone.Count("enter Ghost"), 0);

  // A layer changed at run time counts from the next step.
  Rigidbody2D& late = MakeMover({0, 3}, {0, 0}, "Late");
  Steps(1);
  late.GetEntity().SetLayer(9);
  Steps(60);
  EXPECT_LT(late.GetTransform().Position().y, -3.f);
  EXPECT_THROW(physics().SetLayerCollision(32, 0, false), IndexOutOfRange);
}

}  // namespace
}  // namespace Velmora
