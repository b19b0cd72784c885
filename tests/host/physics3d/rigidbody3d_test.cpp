// 3D bodies: a kinematic body follows its transform; dynamic bodies fall, take velocity writes at
// once and impulses at the step, and jump to a transform a component writes.
#include <gtest/gtest.h>

#include <cmath>

#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/physics3d/physics3d_world.h"
#include "velmora/host/physics3d/rigidbody3d.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

class Rigidbody3DTest : public ::testing::Test {
 protected:
  Physics3DWorld& physics() { return t->GetService<Physics3DWorld>(); }
  Rigidbody3D& MakeBall(const std::string& name, Vector3 at) {
    Entity& e = t.Make(name);
    e.GetTransform().SetPosition(at);
    auto& rb = e.AddComponent<Rigidbody3D>();
    e.AddComponent<SphereCollider3D>();
    return rb;
  }
  TestWorld t;
};

// Slides its entity along x by moving the transform, as a moving platform or a collected pickup.
struct Slider : Component {
  VELMORA_OBJECT(Slider, Component)
  void OnPhysicsStep() override { GetTransform().Translate({0.1f, 0, 0}, Space::World); }
};

TEST_F(Rigidbody3DTest, AKinematicBodyFollowsItsTransformAndPushesDynamicBodies) {
  physics().SetGravity({0, 0, 0});
  Rigidbody3D& pusher = MakeBall("Pusher", {0, 0, 0});
  pusher.SetKinematic(true);
  pusher.GetEntity().AddComponent<Slider>();
  Rigidbody3D& ball = MakeBall("Ball", {3, 0, 0});
  t.StepWith(0.02f, 10);
  EXPECT_NEAR(pusher.GetTransform().Position().x, 1.f, 1e-4f);
  EXPECT_NEAR(pusher.Velocity().x, 5.f, 1e-3f);  // worked out from the moves
  pusher.SetVelocity({0, 100, 0});               // ignored: the transform leads
  t.StepWith(0.02f, 20);
  EXPECT_NEAR(pusher.GetTransform().Position().y, 0.f, 1e-4f);
  EXPECT_NEAR(pusher.GetTransform().Position().x, 3.f, 1e-3f);
  EXPECT_GT(ball.GetTransform().Position().x, 3.9f);  // shoved ahead
  EXPECT_GT(ball.Velocity().x, 1.f);

  // Made dynamic again it keeps moving under its own velocity, the transform no longer leads.
  pusher.SetKinematic(false);
  pusher.GetEntity().GetComponent<Slider>()->SetEnabled(false);
  t.StepWith(0.02f);
  const float x = pusher.GetTransform().Position().x;
  pusher.SetVelocity({-1, 0, 0});
  t.StepWith(0.02f, 10);
  EXPECT_NEAR(pusher.GetTransform().Position().x, x - 0.2f, 1e-3f);
}

TEST_F(Rigidbody3DTest, DynamicBodiesFallTakeVelocityAtOnceAndImpulsesAtTheStep) {
  Rigidbody3D& ball = MakeBall("Ball", {0, 10, 0});
  t.StepWith(0.02f, 50);
  EXPECT_NEAR(ball.GetTransform().Position().y, 10 - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(ball.Velocity().y, -9.81f, 0.01f);

  // The hero's rule: horizontal velocity from input, vertical left to gravity.
  Vector3 v = ball.Velocity();
  ball.SetVelocity({2, v.y, 0});
  EXPECT_EQ(ball.Velocity().x, 2);
  ball.AddImpulse({0, 20, 0});
  EXPECT_NEAR(ball.Velocity().y, v.y, 1e-5f);
  t.StepWith(0.02f);
  EXPECT_NEAR(ball.Velocity().y, v.y + 20 - 9.81f * 0.02f, 1e-3f);

  // A written transform moves the body there; it keeps its velocity.
  ball._UseGravity = false;
  ball.SetVelocity({1, 0, 0});
  ball.GetTransform().SetPosition({50, 0, 0});
  t.StepWith(0.02f, 10);
  EXPECT_NEAR(ball.GetTransform().Position().x, 50.2f, 1e-3f);
  EXPECT_NEAR(ball.GetTransform().Position().y, 0, 1e-4f);
}

TEST_F(Rigidbody3DTest, DragSlowsABodyByItsRatePerSecondWithoutStoppingIt) {
  struct Case {
    float drag, expected;
  };
  for (const Case c : {Case{1.f, 10.f * std::exp(-1.f)}, Case{5.f, 10.f * std::exp(-5.f)}}) {
    Rigidbody3D& ball = MakeBall("Ball", {0, 0, 100 * c.drag});
    ball._UseGravity = false;
    ball._Drag = c.drag;
    t.StepWith(0.02f);
    ball.SetVelocity({10, 0, 0});
    t.StepWith(0.02f, 50);  // one second
    EXPECT_NEAR(ball.Velocity().x, c.expected, c.expected * 0.05f) << "drag " << c.drag;
  }
}

TEST_F(Rigidbody3DTest, VolumesJoinTheNearestBodyAndComponentsAreKnownToSceneFiles) {
  Entity& crate = t.Make("Crate");
  auto& box = crate.AddComponent<BoxCollider3D>();  // before the body: static until it comes
  EXPECT_EQ(box.AttachedBody(), nullptr);
  auto& rb = crate.AddComponent<Rigidbody3D>();
  Entity& lid = t.Make("Lid", &crate);
  auto& lidBox = lid.AddComponent<BoxCollider3D>();
  t.StepWith(0.02f);
  EXPECT_EQ(box.AttachedBody(), &rb);
  EXPECT_EQ(lidBox.AttachedBody(), &rb);
  rb.SetEnabled(false);
  EXPECT_EQ(box.AttachedBody(), nullptr);
  EXPECT_EQ(lidBox.AttachedBody(), nullptr);

  const TypeInfo* mesh = TypeRegistry::Find("MeshCollider3D");
  ASSERT_NE(mesh, nullptr);
  EXPECT_EQ(mesh->fields[0].name, "_Vertices");
  EXPECT_EQ(mesh->base->fields[0].name, "_IsTrigger");
  for (const char* name :
       {"Rigidbody3D", "BoxCollider3D", "SphereCollider3D", "CapsuleCollider3D"}) {
    EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
  }
}

}  // namespace
}  // namespace Velmora
