// Each step brings to Bullet only the bodies and volumes whose transforms or collider fields
// changed. These cases are the ones such a skip can miss: a change on a child under an unchanged
// parent, a parent moving or scaling under unchanged children, a collider resized or moved along
// its offset, a new parent, and a body switched off, moved and switched on again. Each is seen by
// a ray cast after the next step.
#include <gtest/gtest.h>

#include <cmath>

#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

class ChangeSync3DTest : public ::testing::Test {
 protected:
  void SetUp() override { physics().SetGravity({0, 0, 0}); }
  Physics3DWorld& physics() { return t->GetService<Physics3DWorld>(); }
  void Step() { t.StepWith(0.02f); }
  // Where a ray down the x axis from x = -20 first meets a volume, or -1.
  float HitX(float y = 0, float z = 0) {
    RaycastHit3D hit;
    if (!physics().Raycast({-20, y, z}, {1, 0, 0}, hit)) return -1;
    return hit.point.x;
  }
  std::string HitName(float y = 0, float z = 0) {
    RaycastHit3D hit;
    return physics().Raycast({-20, y, z}, {1, 0, 0}, hit) ? hit.entity->Name() : "";
  }
  // A still body (no gravity, no velocity) on an entity of its own.
  Rigidbody3D& MakeBody(const std::string& name, Vector3 at) {
    Entity& e = t.Make(name);
    e.GetTransform().SetPosition(at);
    return e.AddComponent<Rigidbody3D>();
  }

  TestWorld t;
};

TEST_F(ChangeSync3DTest, AChildMovedUnderAStillParentMovesItsVolume) {
  // A static wall on a child, and a box carried by a body on a child: both parents stay put.
  Entity& holder = t.Make("Holder");
  Entity& wall = t.Make("Wall", &holder);
  wall.GetTransform().SetLocalPosition({0, 0, 0});
  wall.AddComponent<BoxCollider3D>();
  Rigidbody3D& body = MakeBody("Cart", {0, 0, 5});
  Entity& load = t.Make("Load", &body.GetEntity());
  load.AddComponent<BoxCollider3D>();
  Step();
  EXPECT_NEAR(HitX(), -0.5f, 1e-3f);
  EXPECT_NEAR(HitX(0, 5), -0.5f, 1e-3f);

  wall.GetTransform().SetLocalPosition({3, 0, 0});
  load.GetTransform().SetLocalPosition({-4, 0, 0});
  Step();
  EXPECT_NEAR(HitX(), 2.5f, 1e-3f);
  EXPECT_NEAR(HitX(0, 5), -4.5f, 1e-3f);
  EXPECT_EQ(load.GetComponent<BoxCollider3D>()->AttachedBody(), &body);
}

TEST_F(ChangeSync3DTest, AParentMovedOrScaledCarriesItsUnchangedChildren) {
  Entity& holder = t.Make("Holder");
  Entity& wall = t.Make("Wall", &holder);
  wall.AddComponent<BoxCollider3D>();
  // A ball on a body whose entity sits under a plain parent: the parent's scale sizes it.
  Entity& frame = t.Make("Frame");
  frame.GetTransform().SetPosition({0, 0, 5});
  Entity& ball = t.Make("Ball", &frame);
  ball.AddComponent<Rigidbody3D>();
  ball.AddComponent<SphereCollider3D>();
  Step();
  EXPECT_NEAR(HitX(0, 5), -0.5f, 1e-3f);

  holder.GetTransform().SetPosition({6, 0, 0});
  frame.GetTransform().SetLocalScale({3, 3, 3});
  Step();
  EXPECT_NEAR(HitX(), 5.5f, 1e-3f);
  EXPECT_NEAR(HitX(0, 5), -1.5f, 1e-3f);

  // Moving the body's parent moves the body with it.
  frame.GetTransform().SetPosition({2, 0, 5});
  Step();
  EXPECT_NEAR(HitX(0, 5), 0.5f, 1e-3f);
}

TEST_F(ChangeSync3DTest, ResizedOrOffsetCollidersTakeEffectAtTheNextStep) {
  // On a moving body (its transform changes every step) and on a static entity.
  Rigidbody3D& body = MakeBody("Runner", {0, 0, 5});
  auto& sphere = body.GetEntity().AddComponent<SphereCollider3D>();
  body.SetVelocity({0, 0.5f, 0});  // moves along y, so the ray along x keeps meeting it
  Entity& crate = t.Make("Crate");
  auto& box = crate.AddComponent<BoxCollider3D>();
  Step();
  Step();
  EXPECT_NEAR(HitX(body.GetTransform().Position().y, 5), -0.5f, 1e-3f);
  EXPECT_NEAR(HitX(), -0.5f, 1e-3f);

  sphere._Radius = 2;
  box._Size = {4, 4, 4};
  Step();
  EXPECT_NEAR(HitX(body.GetTransform().Position().y, 5), -2.f, 1e-2f);
  EXPECT_NEAR(HitX(), -2.f, 1e-3f);

  sphere._Offset = {3, 0, 0};
  box._Offset = {-1, 0, 0};
  Step();
  EXPECT_NEAR(HitX(body.GetTransform().Position().y, 5), 1.f, 1e-2f);
  EXPECT_NEAR(HitX(), -3.f, 1e-3f);
}

TEST_F(ChangeSync3DTest, ACapsuleTurnedOrLengthenedTakesEffectAtTheNextStep) {
  // Each of its shape fields on its own: the length and the axis come after the radius.
  Entity& post = t.Make("Post");
  auto& capsule = post.AddComponent<CapsuleCollider3D>();  // radius 0.5, 2 long, upright
  Step();
  EXPECT_NEAR(HitX(), -0.5f, 1e-3f);
  capsule._Direction = Axis3D::X;
  Step();
  EXPECT_NEAR(HitX(), -1.f, 1e-3f);
  capsule._Height = 4;
  Step();
  EXPECT_NEAR(HitX(), -2.f, 1e-3f);
  capsule._Radius = 1;
  Step();
  EXPECT_NEAR(HitX(), -2.f, 1e-3f);  // the ends stay where the length puts them
  EXPECT_NEAR(HitX(0.9f), -2.f + 1 - std::sqrt(1 - 0.81f), 1e-2f);
}

TEST_F(ChangeSync3DTest, ANewParentOrABodyMovedWhileOffIsSeenWhereItIsNow) {
  // A wall handed to another parent without keeping its place takes the new parent's.
  Entity& wall = t.Make("Wall");
  wall.AddComponent<BoxCollider3D>();
  Entity& shelf = t.Make("Shelf");
  shelf.GetTransform().SetPosition({7, 0, 0});
  Step();
  EXPECT_NEAR(HitX(), -0.5f, 1e-3f);
  wall.SetParent(&shelf, false);
  Step();
  EXPECT_NEAR(HitX(), 6.5f, 1e-3f);

  // A body switched off, moved and switched on again starts from where it was put.
  Rigidbody3D& body = MakeBody("Crate", {0, 0, 5});
  body.GetEntity().AddComponent<BoxCollider3D>();
  Step();
  EXPECT_EQ(HitName(0, 5), "Crate");
  body.SetEnabled(false);
  body.GetTransform().SetPosition({-6, 0, 5});
  Step();
  body.SetEnabled(true);
  Step();
  EXPECT_NEAR(HitX(0, 5), -6.5f, 1e-3f);
  EXPECT_NEAR(body.GetTransform().Position().x, -6.f, 1e-4f);
}

}  // namespace
}  // namespace Velmora
