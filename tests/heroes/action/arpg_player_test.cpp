// The tap-to-move hero and its touch area: the tapped ground point (touch and mouse alike), taps
// refused over the interface or off the mask, the run over the navigation mesh, the arrival that
// attacks or idles, and the attack's turning, interruption and end.
#include "velmora/heroes/action/arpg_player.h"

#include <gtest/gtest.h>

#include "heroes/topdown/rpg_test_world.h"
#include "velmora/combat/character/enemy.h"
#include "velmora/core/game/game_manager.h"
#include "velmora/heroes/action/arpg_target_point.h"
#include "velmora/host/camera/camera.h"
#include "velmora/host/input/input.h"
#include "velmora/host/math/vector_math.h"
#include "velmora/host/navigation/nav_mesh_components.h"
#include "velmora/host/physics3d/colliders3d.h"
#include "velmora/host/ui/button.h"
#include "velmora/host/ui/canvas.h"
#include "velmora/host/ui/image.h"
#include "velmora/host/ui/rect_transform.h"

namespace Velmora {
namespace {

constexpr int kActionGroundLayer = 8;

// The fixture joins two halves through one value: the tap area writes _TargetPos on the point
// component, while Go writes the hero's own _TargetPos directly. The two are not connected here,
// so a tap does not move the hero and each half is tested alone.
class ActionHeroTest : public Testing::RpgTest {
 protected:
  void SetUp() override {
    RpgTest::SetUp();
    Entity& floor = t.Make("Floor");
    floor.SetLayer(kActionGroundLayer);
    // The box is 1 high and centred at -0.5, so its top face lies at y = 0, the height the tests
    // expect of tapped points and of the hero's feet.
    floor.GetTransform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider3D>()._Size = {40, 1, 40};
    floor.AddComponent<NavMeshSurface>()._Size = {40, 1, 40};
    Entity& cam = t.Make("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 20, -15});
    cam.GetTransform().LookAt({0, 0, 0});
    camera_ = &cam.AddComponent<Camera>();
    camera_->SetAspect(16.f / 9);

    Entity& canvas = t.MakeWith<Canvas>("Canvas").GetEntity();
    const Vector2 screen(static_cast<float>(camera_->PixelWidth()),
                         static_cast<float>(camera_->PixelHeight()));
    Entity& area = t.Make("Tap area", &canvas);
    // The area is as large as the camera's picture and centred on it, so a tap anywhere on the
    // screen falls inside it.
    area.AddComponent<RectTransform>().size = screen;
    area.GetTransform().SetPosition({screen.x / 2, screen.y / 2, 0});
    area.AddComponent<Image>();
    area.AddComponent<Selectable>();
    point_ = &area.AddComponent<ARPGTargetPoint>();
    point_->_Mask = 1 << kActionGroundLayer;
    point_->_TargetPos = Vector3Reference(Vector3(0, 0, 0));
    point_->_OnClick.AddListener([this] { ++clicks_; });
    // A button drawn over the tap area, in the bottom-left corner.
    Entity& button = t.Make("Button", &canvas);
    // Centred at (50, 50) with a side of 100, the button covers 0 to 100 on both axes. It is made
    // after the tap area under the same canvas, which puts it on top.
    button.AddComponent<RectTransform>().size = {100, 100};
    button.GetTransform().SetPosition({50, 50, 0});
    button.AddComponent<Image>();
    button.AddComponent<Selectable>();

    Entity& e = Body("Hero", {0, 0, 0}, {{"Idle"}, {"Run"}, {"Attack", 0.5f, true}});
    // A kinematic body is not moved by gravity or contacts, so the positions read by the tests
    // come from the hero's own code.
    e.GetComponent<Rigidbody3D>()->SetKinematic(true);
    // The hero is switched off while it is set up, so that its enabling at the end already sees
    // the health, speed and animator.
    e.SetActive(false);
    hero_ = &e.AddComponent<ARPGPlayer>();
    hero_->MaxHealth.SetValue(100);
    hero_->Health.SetValue(100);
    hero_->_MoveSpeed.SetValue(6);
    hero_->_anim = Handle<Animator>(e.GetComponent<Animator>());
    e.SetActive(true);
    t.Step();
  }

  // The depth is dropped, as input events take a flat screen position.
  Vector2 ScreenOf(Vector3 world) const {
    const Vector3 s = camera_->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  // Press and release get a frame each, so the interface sees them as two separate changes and not
  // as both at once.
  void Tap(Vector2 at) {
    Input& in = t->GetService<Input>();
    in.Push(InputEvent::FingerDown(1, at));
    t.Step();
    in.Push(InputEvent::FingerUp(1, at));
    t.Step();
  }
  // The result is compared by address with the hero's own _Idle, _Run and _Attack members.
  const SimpleState<ARPGPlayer>* Entered() const { return hero_->_machine.EnteredState(); }
  Vector3 HeroAt() const { return hero_->GetTransform().Position(); }
  void Go(Vector3 to) { hero_->_TargetPos.SetValue(to); }

  // Besides making the enemy, this sets it as the hero's target, which decides between attack and
  // idle on arrival.
  Enemy& Foe(Vector3 at) {
    Entity& e = t.Make("Foe");
    e.GetTransform().SetPosition(at);
    Enemy& foe = e.AddComponent<Enemy>();
    hero_->_Target = EntityReference(Handle<Entity>(e));
    return foe;
  }

  Camera* camera_ = nullptr;
  ARPGTargetPoint* point_ = nullptr;
  ARPGPlayer* hero_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ActionHeroTest, TheHeroIsPublishedAsTheGameManagersPlayer) {
  EXPECT_EQ(GameManager::_Instance->_Player.TryGet(), hero_);
}

TEST_F(ActionHeroTest, ATapBecomesTheGroundPointUnderItAndAClickGivesTheSamePoint) {
  Tap(ScreenOf({5, 0, 3}));
  EXPECT_LT(Math::Distance(point_->_TargetPos.Value(), {5, 0, 3}), 0.01f);
  EXPECT_EQ(clicks_, 1);
  const Vector3 byTouch = point_->_TargetPos.Value();
  // Cleared so that the mouse click has to write the point itself; otherwise the value left by the
  // touch would pass the check.
  point_->_TargetPos.SetValue({0, 0, 0});
  Input& in = t->GetService<Input>();
  in.Push(InputEvent::MouseDown(0, ScreenOf({5, 0, 3})));
  t.Step();
  in.Push(InputEvent::MouseUp(0, ScreenOf({5, 0, 3})));
  t.Step();
  EXPECT_TRUE(Math::Equal(point_->_TargetPos.Value(), byTouch));
  EXPECT_EQ(clicks_, 2);
}

TEST_F(ActionHeroTest, ATapOnTheInterfaceOrOffTheMaskMovesNothing) {
  Tap({50, 50});  // on the button
  EXPECT_TRUE(Math::Equal(point_->_TargetPos.Value(), {0, 0, 0}));
  EXPECT_EQ(clicks_, 0);
  // The floor is not on this layer, so the ray finds no ground although the tap reaches the area.
  point_->_Mask = 1 << (kActionGroundLayer + 1);
  Tap(ScreenOf({5, 0, 3}));
  EXPECT_TRUE(Math::Equal(point_->_TargetPos.Value(), {0, 0, 0}));
  EXPECT_EQ(clicks_, 0);
}

TEST_F(ActionHeroTest, ANewPointSendsTheHeroAlongTheMeshAndItIdlesOnArrivalWithoutATarget) {
  EXPECT_EQ(Entered(), &hero_->_Idle);
  Go({0, 0, 0});  // the point of the enable: no change, no run
  t.Step(3);
  EXPECT_EQ(Entered(), &hero_->_Idle);
  Go({6, 0, 4});
  t.Step(2);
  EXPECT_EQ(Entered(), &hero_->_Run);
  t.StepSeconds(0.5f);
  // At 6 units per second the hero covers about 3 units in half a second, some 2.5 of them along
  // x. The full turn would be about 56 degrees, so both bounds leave room for the start and the
  // turning.
  EXPECT_GT(HeroAt().x, 1);
  EXPECT_GT(hero_->GetTransform().EulerAngles().y, 20);  // turned towards the point
  // The whole way is about 7.2 units, or 1.2 seconds, so the run is over well before this ends.
  t.StepSeconds(2);
  EXPECT_LT(Math::Distance(HeroAt(), {6, 0, 4}), 0.1f);
  EXPECT_EQ(Entered(), &hero_->_Idle);
  // The helper component that carries out a journey must be gone after arrival, or it would pile
  // up or keep moving the hero.
  EXPECT_EQ(hero_->GetEntity().GetComponent<Travel3DSupporter>(), nullptr);
}

TEST_F(ActionHeroTest, TheSamePointTwicePlansOnceAndAnUnreachablePointLeavesTheHeroWhereItIs) {
  Go({6, 0, 0});
  t.Step(3);
  Travel3DSupporter* leg = hero_->_Run._travel.Supporter();
  ASSERT_NE(leg, nullptr);
  Go({6, 0, 0});
  t.Step();
  // The same object as before shows that setting an equal point did not replace the journey under
  // way.
  EXPECT_EQ(hero_->_Run._travel.Supporter(), leg);
  t.StepSeconds(2);
  Go({100, 0, 100});  // off the mesh: no path, an arrival where it stands
  t.Step(5);
  EXPECT_LT(Math::Distance(HeroAt(), {6, 0, 0}), 0.1f);
  EXPECT_EQ(Entered(), &hero_->_Idle);
}

TEST_F(ActionHeroTest, OnArrivalItAttacksTheTargetTurnsToItAndIdlesHalfACycleAfterItIsGone) {
  Enemy& foe = Foe({4, 0, 4});
  Go({4, 0, 0});
  // The 4 units take about 0.7 seconds, which leaves time to arrive and enter the attack.
  t.StepSeconds(1.5f);
  EXPECT_EQ(Entered(), &hero_->_Attack);
  t.StepSeconds(0.5f);
  // Facing the foe straight ahead in +z, also in the first half of a cycle.
  EXPECT_NEAR(hero_->GetTransform().EulerAngles().y, 0, 1);
  foe.GetEntity().SetActive(false);
  t.Step();
  EXPECT_EQ(hero_->_Target.Value().TryGet(), nullptr);
  // Half of the 0.5 s attack cycle is 0.25 s, so 0.3 s is just enough for the change to idle.
  t.StepSeconds(0.3f);
  EXPECT_EQ(Entered(), &hero_->_Idle);
}

TEST_F(ActionHeroTest, ANewPointInterruptsTheAttackAndAPlainMoveEndsInIdle) {
  Foe({3, 0, 0});
  Go({3, 0, 0});
  t.StepSeconds(1);
  ASSERT_EQ(Entered(), &hero_->_Attack);
  Go({-3, 0, 0});
  t.Step(2);
  EXPECT_EQ(Entered(), &hero_->_Run);
  // The target is removed while the hero is still running, because the choice between attack and
  // idle falls on arrival. The 6 units back take about one second of the 1.5 that follow.
  hero_->_Target = EntityReference();  // a plain move
  t.StepSeconds(1.5f);
  EXPECT_EQ(Entered(), &hero_->_Idle);
}

TEST_F(ActionHeroTest, TheHeroStandsOnTheGroundBelowItButIsNotLiftedFromBeneath) {
  hero_->GetTransform().SetPosition({2, 3, 2});
  t.Step();
  // Dropping 3 units within a single frame is a placement on the floor's surface, not a fall.
  EXPECT_NEAR(HeroAt().y, 0, 1e-3f);
  hero_->GetTransform().SetPosition({2, -3, 2});
  t.Step();
  EXPECT_NEAR(HeroAt().y, -3, 1e-3f);
}

}  // namespace
}  // namespace Velmora
