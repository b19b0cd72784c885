// 2D ray casts: length, layer mask, trigger reporting, origin inside a volume, hit details.
#include <gtest/gtest.h>

#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

constexpr float kInfinity = RayQuery::kUnlimited;

class Raycast2DTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Along +x from the origin: a trigger at 3 (layer 0), a wall at 5 (layer 8), a far wall at 20
    // (layer 9), and a box on the ignore-ray-cast layer at 1.
    Volume("Ghost", {3, 0}, 0)._IsTrigger = true;
    Volume("Wall", {5, 0}, 8);
    Volume("Far", {20, 0}, 9);
    Volume("Shy", {1, 0}, kIgnoreRaycastLayer);
  }
  BoxCollider2D& Volume(const std::string& name, Vector2 at, int layer) {
    // Configured while off, the way a scene load applies designer values before enabling.
    Entity& e = t.Make(name);
    e.SetActive(false);
    e.GetTransform().SetPosition({at, 0});
    e.SetLayer(layer);
    auto& box = e.AddComponent<BoxCollider2D>();
    box._Size = {1, 4};
    e.SetActive(true);
    return box;
  }
  Physics2DWorld& physics() { return t->GetService<Physics2DWorld>(); }

  TestWorld t;
};

TEST_F(Raycast2DTest, LengthMaskAndTriggerFlagChooseTheClosestVolume) {
  struct Case {
    const char* label;
    Vector2 origin;
    float length;
    int mask;
    bool triggers;
    const char* expected;  // null: no hit
    float distance;
    const char* ignored = nullptr;  // an entity the ray passes through
  };
  const int all = kAllLayers;
  const Case cases[] = {
      {"solid only, defaults skip layer 2", {0, 0}, 10, kDefaultRaycastLayers, false, "Wall", 4.5f},
      {"every layer reaches layer 2", {0, 0}, 10, all, false, "Shy", 0.5f},
      {"too short for the wall", {0, 0}, 4.4f, kDefaultRaycastLayers, false, nullptr, 0},
      {"reports triggers when asked", {0, 0}, 10, kDefaultRaycastLayers, true, "Ghost", 2.5f},
      {"mask without the wall's layer, unlimited",
       {0, 0},
       kInfinity,
       ~(1 << 8) & ~(1 << 2),
       false,
       "Far",
       19.5f},
      {"only layer 9", {0, 0}, kInfinity, 1 << 9, true, "Far", 19.5f},
      {"starting inside the wall does not report it", {5, 0}, 10, 1 << 8, false, nullptr, 0},
      {"layer 31 is the sign bit", {0, 0}, kInfinity, 1 << 31, true, nullptr, 0},
      {"ignoring the wall reaches the far wall",
       {0, 0},
       kInfinity,
       kDefaultRaycastLayers,
       false,
       "Far",
       19.5f,
       "Wall"},
  };
  t.StepWith(0.02f);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    RaycastHit2D hit;
    const RayQuery query{c.length, c.mask, c.triggers, c.ignored ? t->Find(c.ignored) : nullptr};
    const bool found = physics().Raycast(c.origin, {1, 0}, hit, query);
    EXPECT_EQ(physics().Raycast(c.origin, {1, 0}, query), found);
    if (!c.expected) {
      EXPECT_FALSE(found);
      continue;
    }
    ASSERT_TRUE(found);
    EXPECT_EQ(hit.entity->Name(), c.expected);
    EXPECT_EQ(hit.collider->GetEntity().Name(), c.expected);
    EXPECT_NEAR(hit.distance, c.distance, 0.02f);
    EXPECT_NEAR(hit.point.x, c.origin.x + c.distance, 0.02f);
    EXPECT_NEAR(hit.point.y, 0, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1, 1e-4f);
  }
}

TEST_F(Raycast2DTest, RaysSeeVolumesAtOnceAndFollowTheirChanges) {
  RaycastHit2D hit;
  // Added this frame, before any step.
  ASSERT_TRUE(physics().Raycast({5, 10}, {0, -1}, hit, {.length = 20, .layerMask = 1 << 8}));
  EXPECT_NEAR(hit.point.y, 2.f, 0.02f);
  EXPECT_NEAR(hit.normal.y, 1.f, 1e-4f);
  // A trigger flag set through SetTrigger counts at once; the direction need not be unit length.
  Entity* ghost = t->Find("Ghost");
  ghost->GetComponent<BoxCollider2D>()->SetTrigger(false);
  ASSERT_TRUE(physics().Raycast({0, 0}, {7, 0}, hit));
  EXPECT_EQ(hit.entity->Name(), "Ghost");
  // A moved static volume is found at its new place after the next step.
  ghost->GetTransform().SetPosition({3, 50, 0});
  t.StepWith(0.02f);
  ASSERT_TRUE(physics().Raycast({0, 0}, {1, 0}, hit, {.length = 10}));
  EXPECT_EQ(hit.entity->Name(), "Wall");
  EXPECT_FALSE(physics().Raycast({0, 0}, {0, 0}, hit, {10, kAllLayers, true}));
}

}  // namespace
}  // namespace Velmora
