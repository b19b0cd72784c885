// 3D ray casts: unlimited or given length, default layers or a mask, triggers on request, and the
// entity, tag, point and normal of the hit; a ray starting inside a volume passes through it.
#include <gtest/gtest.h>

#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Builds one fixed scene per test and casts rays through it, comparing what comes back with
// positions worked out from the boxes' centres and sizes. The first test runs a table of rays
// after a single step and puts every row through both forms of Raycast, with and without a hit
// result. The second changes the ground between casts, so it depends on the order of its lines.
// Entities are built switched off and activated once their components are in place.
constexpr int kPlayerLayer = 9;
constexpr int kPillarLayer = 8;

class Raycast3DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A height of 1 centred at y -0.5 puts the top face at y 0, the height the table expects for
    // hits on the ground. It reaches x 10, so rays at x 8 still land on it.
    Box("Ground", {0, -0.5f, 0}, {20, 1, 20}, 0).GetEntity().SetTag("Ground");
    Box("Zone", {5, 0.5f, 0}, {2, 2, 2}, 0)._IsTrigger = true;
    Box("Pillar", {0, 2, 5}, {1, 4, 1}, kPillarLayer);
    Box("Shy", {-5, 0.5f, 0}, {1, 1, 1}, kIgnoreRaycastLayer);
    // The hero: a capsule 2 high standing on the ground, on a body.
    Entity& hero = t.Make("Hero");
    hero.SetActive(false);
    hero.SetLayer(kPlayerLayer);
    // The capsule keeps its default height of 2, so a centre at y 1 stands it from 0 to 2, and a
    // ray from above hits at y 2.
    hero.GetTransform().SetPosition({0, 1, 0});
    hero.AddComponent<Rigidbody3D>()._IsKinematic = true;
    hero.AddComponent<CapsuleCollider3D>();
    // A sword on a child entity is part of the hero's body.
    Entity& sword = t.Make("Sword", &hero);
    // Local to the hero, so the sword's centre lies at (2, 1, 0) in the world. With a height of
    // 0.2 its top is at y 1.1.
    sword.GetTransform().SetLocalPosition({2, 0, 0});
    sword.AddComponent<BoxCollider3D>()._Size = {1, 0.2f, 0.2f};
    hero.SetActive(true);
  }
  // The reference is returned after activation. The zone's trigger flag is written through it on a
  // live box, so the tests need that late write to count by the time of the cast.
  BoxCollider3D& Box(const std::string& name, Vector3 at, Vector3 size, int layer) {
    Entity& e = t.Make(name);
    e.SetActive(false);
    e.GetTransform().SetPosition(at);
    e.SetLayer(layer);
    auto& box = e.AddComponent<BoxCollider3D>();
    box._Size = size;
    e.SetActive(true);
    return box;
  }
  Physics3DWorld& physics() { return t->GetService<Physics3DWorld>(); }

  TestWorld t;
};

TEST_F(Raycast3DTest, LengthMaskAndTriggerFlagChooseTheClosestVolume) {
  struct Case {
    const char* label;
    Vector3 origin, direction;
    RayQuery query;
    const char* expected;  // null: no hit
    Vector3 point, normal;
  };
  const Vector3 down(0, -1, 0);
  const Entity* hero = t->Find("Hero");
  const Case cases[] = {
      {"unlimited from above finds the hero", {0, 10, 0}, down, {}, "Hero", {0, 2, 0}, {0, 1, 0}},
      {"from inside the hero's capsule to the ground",
       {0, 1.5f, 0},
       down,
       {},
       "Ground",
       {0, 0, 0},
       {0, 1, 0}},
      {"a mask without the player's layer",
       {0, 10, 0},
       down,
       {.layerMask = ~(1 << kPlayerLayer)},
       "Ground",
       {0, 0, 0},
       {0, 1, 0}},
      {"triggers are skipped by default", {5, 10, 0}, down, {}, "Ground", {5, 0, 0}, {0, 1, 0}},
      {"and reported when asked",
       {5, 10, 0},
       down,
       {.includeTriggers = true},
       "Zone",
       {5, 1.5f, 0},
       {0, 1, 0}},
      {"too short for the zone",
       {5, 10, 0},
       down,
       {.length = 8, .includeTriggers = true},
       nullptr,
       {},
       {}},
      {"long enough",
       {5, 10, 0},
       down,
       {.length = 9, .includeTriggers = true},
       "Zone",
       {5, 1.5f, 0},
       {0, 1, 0}},
      {"default layers skip layer 2", {-5, 10, 0}, down, {}, "Ground", {-5, 0, 0}, {0, 1, 0}},
      {"every layer reaches it",
       {-5, 10, 0},
       down,
       {.layerMask = kAllLayers},
       "Shy",
       {-5, 1, 0},
       {0, 1, 0}},
      {"sideways onto the pillar's layer only",
       {0, 1, -10},
       {0, 0, 3},
       {.length = 20, .layerMask = 1 << kPillarLayer},
       "Pillar",
       {0, 1, 4.5f},
       {0, 0, -1}},
      {"a child volume of a body reports its own entity",
       {2, 10, 0},
       down,
       {},
       "Sword",
       {2, 1.1f, 0},
       {0, 1, 0}},
      {"nothing below the ground", {0, -2, 0}, down, {.layerMask = kAllLayers}, nullptr, {}, {}},
      {"ignoring the hero passes through its capsule",
       {0, 10, 0},
       down,
       {.ignore = hero},
       "Ground",
       {0, 0, 0},
       {0, 1, 0}},
      {"and through its sword below it",
       {2, 10, 0},
       down,
       {.ignore = hero},
       "Ground",
       {2, 0, 0},
       {0, 1, 0}},
  };
  t.StepWith(0.02f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RaycastHit3D hit;
    const bool found = physics().Raycast(c.origin, c.direction, hit, c.query);
    EXPECT_EQ(physics().Raycast(c.origin, c.direction, c.query), found);
    if (!c.expected) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.entity->Name(), c.expected);
    EXPECT_EQ(hit.Tag(), std::string(c.expected) == "Ground" ? "Ground" : "Untagged");
    EXPECT_NEAR(glm::distance(hit.point, c.point), 0, 1e-3f);
    EXPECT_NEAR(glm::distance(hit.normal, c.normal), 0, 1e-3f);
    EXPECT_NEAR(hit.distance, glm::distance(c.origin, c.point), 1e-3f);
  }
}

TEST_F(Raycast3DTest, NewAndMovedVolumesAreSeenBeforeAndAfterTheNextStep) {
  RaycastHit3D hit;
  ASSERT_TRUE(physics().Raycast({0, 10, 0}, {0, -1, 0}, hit));  // no step has run yet
  EXPECT_EQ(hit.entity->Name(), "Hero");
  t->Find("Ground")->GetTransform().SetPosition({0, -10.5f, 0});
  t.StepWith(0.02f);
  // At x 8 the ray is clear of the sword, which ends at x 2.5, and of the zone, which ends at x 6.
  // It can meet just the ground, whose top moved to y -10.
  ASSERT_TRUE(physics().Raycast({8, 10, 0}, {0, -1, 0}, hit));
  EXPECT_NEAR(hit.point.y, -10, 1e-3f);
  // A disabled volume is out of the world.
  t->Find("Ground")->GetComponent<BoxCollider3D>()->SetEnabled(false);
  // No step runs after the switch, so disabling must take effect on the very next cast.
  EXPECT_FALSE(physics().Raycast({8, 10, 0}, {0, -1, 0}));
  // A zero direction must give a plain miss instead of an error.
  EXPECT_FALSE(physics().Raycast({8, 10, 0}, {0, 0, 0}));
}

}  // namespace
}  // namespace Velmora
