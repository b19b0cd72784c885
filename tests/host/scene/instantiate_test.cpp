// Copying a template: deep copy with designer values, internal references remapped, outside
// references kept, run-time fields fresh, run-time listeners left behind.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "velmora/host/events/bound_event.h"
#include "velmora/host/testing/test_world.h"

namespace Velmora {
namespace {

using Testing::TestWorld;

// Shooter has a field for each way a copy can treat a value, and the first test fills them on a
// template, instantiates it and compares the two. What Describe lists with Field is carried over,
// with handles into the template pointed at the matching copied entity; what it lists as RunTime,
// or leaves out, starts from its default. The later tests cover activation, the template store and
// a copy made under its own template.
struct Shooter : Component {
  VELMORA_OBJECT(Shooter, Component)
  float _Speed = 1;
  Handle<Entity> _FirePoint;            // inside the template
  Handle<Entity> _Target;               // outside
  std::vector<Handle<Entity>> _Points;  // mixed
  BoundEvent<> _OnFire;
  int _shots = 0;    // run-time
  Callback<> onHit;  // run-time listeners
  int enabledAt = -1;
  Vector3 positionAtEnable{};
  // Kept at the moment of the hook, because reading the position after Instantiate could not show
  // whether it was set before or after enabling.
  void OnEnable() override { positionAtEnable = GetTransform().Position(); }
  void Fire() { ++_shots; }
  static void Describe(TypeBuilder<Shooter>& t) {
    t.Field("_Speed", &Shooter::_Speed)
        .Field("_FirePoint", &Shooter::_FirePoint)
        .Field("_Target", &Shooter::_Target)
        .Field("_Points", &Shooter::_Points)
        .Field("_OnFire", &Shooter::_OnFire)
        .RunTime("_shots", &Shooter::_shots);
    // Makes Fire reachable by name, which is how the designer listener below calls it.
    t.Operation("Fire", &Shooter::Fire);
  }
};

TEST(Instantiate, CopyRemapsInsideReferencesAndKeepsOutsideOnes) {
  TestWorld t;
  Entity& outside = t.Make("Outside");
  Entity& tmpl = t.Make("Gun");
  Entity& muzzle = t.Make("Muzzle", &tmpl);
  muzzle.GetTransform().SetLocalPosition({0, 0, 2});
  auto& s = tmpl.AddComponent<Shooter>();
  s._Speed = 7;
  s._FirePoint = muzzle;
  s._Target = outside;
  s._Points = {Handle<Entity>(muzzle), Handle<Entity>(outside)};
  // The target is given by the template component's own id, so the copy has to remap it like a
  // handle or its event would fire the template.
  s._OnFire.AddDesignerListener({s.Id(), "Fire", Argument::None()});
  // Differs from the default 0, so a run-time value copied by mistake would show.
  s._shots = 5;
  s.onHit.Add([] {});
  tmpl.SetTag("Weapon");

  Entity& copy = t->Instantiate(tmpl, Vector3(10, 0, 0), Quaternion(1, 0, 0, 0));
  auto* c = copy.GetComponent<Shooter>();
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(copy.ChildCount(), 1u);
  Entity& copyMuzzle = copy.Child(0);
  EXPECT_EQ(copy.Name(), "Gun");
  EXPECT_EQ(copy.Tag(), "Weapon");
  EXPECT_EQ(c->_Speed, 7);
  EXPECT_EQ(c->_FirePoint.TryGet(), &copyMuzzle);
  EXPECT_EQ(c->_Target.TryGet(), &outside);
  EXPECT_EQ(c->_Points[0].TryGet(), &copyMuzzle);
  EXPECT_EQ(c->_Points[1].TryGet(), &outside);
  EXPECT_EQ(c->_shots, 0);
  EXPECT_TRUE(c->onHit.Empty());
  // The enable hook already sees the requested placement.
  EXPECT_TRUE(Math::Equal(c->positionAtEnable, Vector3(10, 0, 0)));
  // The muzzle keeps its local offset: (10, 0, 0) + (0, 0, 2), with no turn from the identity
  // rotation.
  EXPECT_TRUE(Math::Equal(copyMuzzle.GetTransform().Position(), Vector3(10, 0, 2)));

  // The designer listener targets the copy's own component.
  c->_OnFire.Invoke();
  // The copy counts from 0 to 1 while the template stays at 5, so the call reached the copy alone.
  EXPECT_EQ(c->_shots, 1);
  EXPECT_EQ(s._shots, 5);
}

TEST(Instantiate, CopyIsActiveExactlyWhenTheTemplateIsAndTemplatesGetNoHooks) {
  struct Counter : Component {
    VELMORA_OBJECT(Counter, Component)
    int enables = 0;
    void OnEnable() override { ++enables; }
  };
  TestWorld t;
  // An entity in the template store is out of play: its component gets no enable hook and Find
  // does not see it.
  Entity& stored = t->CreateEntityIn(t->TemplateStore(), "Stored");
  auto& sc = stored.AddComponent<Counter>();
  EXPECT_EQ(sc.enables, 0);
  EXPECT_EQ(t->Find("Stored"), nullptr);

  Entity& on = t->Instantiate(stored);
  EXPECT_TRUE(on.ActiveInHierarchy());
  EXPECT_EQ(on.GetComponent<Counter>()->enables, 1);
  // The copy goes to the active scene, not to the store its template lives in.
  EXPECT_EQ(on.GetScene(), &t->ActiveScene());

  stored.SetActive(false);
  Entity& off = t->Instantiate(stored);
  EXPECT_FALSE(off.ActiveSelf());
  // The copy takes over the inactive state, so its enable hook waits until it is switched on.
  EXPECT_EQ(off.GetComponent<Counter>()->enables, 0);
  off.SetActive(true);
  EXPECT_EQ(off.GetComponent<Counter>()->enables, 1);
}

TEST(Instantiate, CopyOfAnEntityWithoutReflectedFieldsStillCopiesTheTree) {
  TestWorld t;
  Entity& a = t.Make("A");
  t.Make("B", &a).SetLayer(5);
  // The parent is the template itself. The copy must hold B alone and not a copy of itself.
  Entity& copy = t->Instantiate(a, &a);
  EXPECT_EQ(copy.Parent(), &a);
  ASSERT_EQ(copy.ChildCount(), 1u);
  EXPECT_EQ(copy.Child(0).Layer(), 5);
  // B and the new copy.
  EXPECT_EQ(a.ChildCount(), 2u);
}

}  // namespace
}  // namespace Velmora
