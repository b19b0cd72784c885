// 2D bodies: velocity writes are immediate, impulses wait for the step; transforms and bodies stay
// in step both ways; volumes on children move with the body; the types are known to scene files.
#include <gtest/gtest.h>

#include "host/physics2d/contact_log.h"
#include "velmora/host/physics2d/colliders2d.h"
#include "velmora/host/physics2d/physics2d_world.h"
#include "velmora/host/physics2d/rigidbody2d.h"
#include "velmora/host/reflection/type_registry.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::ContactLog;
using Testing::TestWorld;

class Rigidbody2DTest : public ::testing::Test {
 protected:
  Physics2DWorld& physics() { return t->GetService<Physics2DWorld>(); }
  Rigidbody2D& MakeBody(const std::string& name, Vector2 at) {
    Entity& e = t.Make(name);
    e.GetTransform().SetPosition({at, 0});
    auto& rb = e.AddComponent<Rigidbody2D>();
    e.AddComponent<BoxCollider2D>();
    return rb;
  }
  TestWorld t;
};

// Pushes up in every physics step, the way a jump does, and notes what it reads around the push.
struct Jumper : Component {
  VELMORA_OBJECT(Jumper, Component)
  std::vector<float> before, after;
  void OnPhysicsStep() override {
    auto* rb = GetComponent<Rigidbody2D>();
    before.push_back(rb->Velocity().y);
    rb->AddImpulse({0, 4});
    after.push_back(rb->Velocity().y);
  }
};

TEST_F(Rigidbody2DTest, AnImpulseIsSeenOnlyAfterTheStepWhileVelocityWritesAreImmediate) {
  physics().SetGravity({0, 0});
  Rigidbody2D& rb = MakeBody("Hero", {0, 0});
  rb._Mass = 2;
  auto& jumper = rb.GetEntity().AddComponent<Jumper>();
  t.StepWith(0.02f, 3);
  ASSERT_EQ(jumper.before.size(), 3u);
  EXPECT_FLOAT_EQ(jumper.before[0], 0);
  EXPECT_FLOAT_EQ(jumper.after[0], 0);   // the push of this step is not there yet
  EXPECT_FLOAT_EQ(jumper.before[1], 2);  // impulse / mass
  EXPECT_FLOAT_EQ(jumper.before[2], 4);
  EXPECT_FLOAT_EQ(rb.Velocity().y, 6);

  // Knock-back: zero the velocity, then push; the result is the push alone.
  jumper.SetEnabled(false);
  rb.SetVelocity({3, -1});
  EXPECT_EQ(rb.Velocity(), Vector2(3, -1));
  rb.SetVelocity({0, 0});
  rb.AddImpulse({-2, 2});
  EXPECT_EQ(rb.Velocity(), Vector2(0, 0));
  t.StepWith(0.02f);
  EXPECT_NEAR(rb.Velocity().x, -1, 1e-5f);
  EXPECT_NEAR(rb.Velocity().y, 1, 1e-5f);
}

TEST_F(Rigidbody2DTest, TheSimulationMovesEntitiesAndAWrittenTransformMovesTheBody) {
  Rigidbody2D& rb = MakeBody("Falling", {0, 10});
  rb.GetTransform().SetPosition({0, 10, 4});  // z is the entity's own business
  rb.GetTransform().SetEulerAngles({0, 180, 0});
  t.StepWith(0.02f, 50);  // one second of free fall
  Vector3 p = rb.GetTransform().Position();
  EXPECT_NEAR(p.y, 10 - 0.5f * 9.81f, 0.15f);
  EXPECT_NEAR(rb.Velocity().y, -9.81f, 0.01f);
  EXPECT_FLOAT_EQ(p.z, 4);
  EXPECT_NEAR(rb.GetTransform().EulerAngles().y, 180, 1e-3f);  // a flip about y survives

  // Teleport: the body continues from the written place, velocity kept.
  rb.GetTransform().SetPosition({7, 20, 4});
  t.StepWith(0.02f);
  p = rb.GetTransform().Position();
  EXPECT_NEAR(p.x, 7, 1e-4f);
  EXPECT_NEAR(p.y, 20 - 0.2f, 0.01f);

  // A kinematic body moves by its velocity and ignores gravity.
  rb._BodyType = RigidbodyType2D::Kinematic;
  rb.SetVelocity({1, 0});
  t.StepWith(0.02f, 10);
  p = rb.GetTransform().Position();
  EXPECT_NEAR(p.x, 7.2f, 1e-3f);
  EXPECT_NEAR(rb.Velocity().y, 0, 1e-5f);
}

TEST_F(Rigidbody2DTest, AVolumeOnAChildMovesWithTheBodyAndHearsItsOwnHooks) {
  physics().SetGravity({0, 0});
  Rigidbody2D& rb = MakeBody("Ship", {0, 0});
  Entity& nose = t.Make("Nose", &rb.GetEntity());
  nose.GetTransform().SetLocalPosition({2, 0, 0});
  auto& sensor = nose.AddComponent<CircleCollider2D>();
  sensor._Radius = 0.25f;
  sensor._IsTrigger = true;
  auto& noseLog = nose.AddComponent<ContactLog>();
  auto& shipLog = rb.GetEntity().AddComponent<ContactLog>();
  Entity& buoy = t.Make("Buoy");
  buoy.GetTransform().SetPosition({4, 0, 0});
  buoy.AddComponent<CircleCollider2D>()._Radius = 0.25f;
  t.StepWith(0.02f);
  EXPECT_EQ(sensor.AttachedBody(), &rb);
  EXPECT_EQ(rb.GetEntity().GetComponent<BoxCollider2D>()->AttachedBody(), &rb);
  EXPECT_EQ(buoy.GetComponent<CircleCollider2D>()->AttachedBody(), nullptr);

  rb.SetVelocity({5, 0});
  t.StepWith(0.02f, 16);  // the nose touches the buoy past x 3.5
  EXPECT_NEAR(nose.GetTransform().Position().x, 3.6f, 1e-3f);
  EXPECT_EQ(noseLog.Count("enter Buoy"), 1);
  EXPECT_EQ(shipLog.Count("enter Buoy"), 0);  // hooks go to the volume's own entity
}

TEST_F(Rigidbody2DTest, ComponentsAreKnownToSceneFilesWithTheirFieldsInOrder) {
  const TypeInfo* capsule = TypeRegistry::Find("CapsuleCollider2D");
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(capsule->base->name, "Collider2D");
  EXPECT_EQ(capsule->fields.size(), 2u);
  EXPECT_EQ(capsule->fields[0].name, "_Size");
  EXPECT_EQ(capsule->base->fields[0].name, "_IsTrigger");
  for (const char* name : {"Rigidbody2D", "BoxCollider2D", "CircleCollider2D"}) {
    EXPECT_NE(TypeRegistry::Find(name), nullptr) << name;
  }
  // A copy of a template keeps the designer values and simulates on its own.
  Entity& tmpl = t->CreateEntityIn(t->TemplateStore(), "Crate");
  tmpl.AddComponent<Rigidbody2D>()._GravityScale = 0;
  tmpl.AddComponent<BoxCollider2D>()._IsTrigger = true;
  Entity& copy = t->Instantiate(tmpl, Vector3(1, 2, 0), Quaternion(1, 0, 0, 0));
  copy.GetComponent<Rigidbody2D>()->SetVelocity({1, 0});
  t.StepWith(0.02f, 5);
  EXPECT_NEAR(copy.GetTransform().Position().x, 1.1f, 1e-4f);
  EXPECT_NEAR(copy.GetTransform().Position().y, 2.f, 1e-4f);
  EXPECT_TRUE(copy.GetComponent<BoxCollider2D>()->IsTrigger());
}

}  // namespace
}  // namespace Velmora
